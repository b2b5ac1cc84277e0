#pragma once

#include "engine/audio/fwd.h"
#include "engine/scene/behaviour.h"
#include "school/fwd.h"

namespace zv {

/// The sound of a club room at work, which rises as she comes in and dips the music while she stays.
class ClubAmbienceScript : public Behaviour {
public:
    WIRED(JukeboxScript, Jukebox);
    WIRED(Node, Zelvire);
    /// The room's sound.
    WIRED(AudioSource, MyAudio);
    bool CreateAmbience = false, EffectJukebox = false;
    float ClubDip = 0, MaxVolume = 0;

    void Update() override;
};

}  // namespace zv
