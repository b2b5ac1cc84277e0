#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// The sound of a dropped thing landing.
class ClatterScript : public Behaviour {
public:
    explicit ClatterScript(AudioClip clip) : Clip(std::move(clip)) {}

    AudioClip Clip;

    void OnCollisionEnter(const Contact& contact) override;

private:
    int64_t quiet_until_ = 0;
};

}  // namespace zv
