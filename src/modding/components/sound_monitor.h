#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace zv {

class AudioSource;

/// Switches a player's sound off once it has stopped playing; a looping one never stops.
class qz_SoundMonitor : public Behaviour {
public:
    bool Monitor = false;
    Ref<AudioSource> AudioSourceReference;

    void MonitorSound(AudioSource& source);

    void Update() override;
};

}  // namespace zv
