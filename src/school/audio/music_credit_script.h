#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"

namespace zv {

/// The card that slides in to name a song. Write its labels, enable `Panel` and set `Slide`.
class MusicCreditScript : public Behaviour {
public:
    WIRED(Label, SongLabel);
    WIRED(Label, BandLabel);
    WIRED(Panel, Panel);
    bool Slide = false;
    float Timer = 0;

    void Start() override;
    void Update() override;

private:
    void PutAway();
};

}  // namespace zv
