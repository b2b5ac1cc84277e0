#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// Plays a theme's opening once and then its main part in a loop: the approach, and the boss's once the fight starts.
class ZelvaniaJukeboxScript : public Behaviour {
public:
    AudioClip BossIntro, BossMain, ApproachIntro, ApproachMain;
    bool Boss = false;

    void BossBattle();
    void Update() override;
};

}  // namespace zv
