/*
 * Polls the watched source and, once it is not playing, switches off both the monitor and the
 * source and drops its clip.
 */
#include "modding/components/sound_monitor.h"

#include "engine/audio/audio_source.h"

namespace zv {

void qz_SoundMonitor::MonitorSound(AudioSource& source) {
    AudioSourceReference = &source;
    Monitor = true;
}

void qz_SoundMonitor::Update() {
    if (!Monitor || !AudioSourceReference || AudioSourceReference->IsPlaying()) return;
    SetEnabled(false);
    AudioSourceReference->SetEnabled(false);
    AudioSourceReference->Clip = {};
}

}  // namespace zv
