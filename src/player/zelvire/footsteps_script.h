#pragma once

#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

/// Sounds her steps as her heels come down while she runs upright (walking and crouching are silent), and the rustle
/// of a change of stance.
class FootstepsScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    WIRED(AudioSource, Sound);
    std::array<AudioClip, 2> Running{"footstep_run", "footstep"};
    AudioClip Wet = "footstep_wet", Rustle = "cloth";

    void LateUpdate() override;

private:
    struct Swing {
        float Reach = 0;
        bool Forward = false;
    };

    void PlayStep(int foot);

    std::array<Swing, 2> swings_;
    bool stood_ = true;
};

}  // namespace zv
