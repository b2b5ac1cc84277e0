#pragma once

#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

/// Runs the clubs, and grants the benefit of the one she belongs to.
class ClubManagerScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    WIRED(GloveScript, Gloves);
    /// From index 1.
    Array<Ref<MaskScript>> Masks;

    /// While she wears a mask, the others can't be put on.
    void UpdateMasks();
    void ActivateClubBenefit();

    void Start() override { ActivateClubBenefit(); }
};

}  // namespace zv
