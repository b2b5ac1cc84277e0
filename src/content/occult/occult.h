#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/fwd.h"

namespace zv {

class SchoolDay;

/// What the rituals, the skull and the demons share: one darkness and one line of a demon's words over it.
struct OccultScreen {
    Ref<Sprite> Darkness;
    Ref<Label> DemonSubtitle;
    Ref<Sprite> Button;
};

OccultScreen AddOccultScreen(SchoolDay& day);
void AddRitualSkull(SchoolDay& day, const OccultScreen& screen);
void AddRitualCircle(SchoolDay& day, const OccultScreen& screen);
void AddDemonRealm(SchoolDay& day, const OccultScreen& screen);
/// The knife-heating stand and the laptop with its video.
void AddRitualProps(SchoolDay& day);

}  // namespace zv
