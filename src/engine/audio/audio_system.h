/*
 * Holds what is to be heard in a scene: listed sources, loose sounds and the listeners.
 */
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/voice.h"
#include "engine/scene/system.h"

namespace zv {

/// Advances a scene's playing sources and, when there is a device, makes them heard.
class AudioSystem : public System {
public:
    void Add(AudioSource& source) { sources_.emplace_back(source); }
    void PlayLoose(AudioClip clip, float volume);
    void EndFrame() override;

    // Listeners add and remove themselves; the last entry is the one that hears.
    std::vector<AudioListener*> Listeners;

private:
    using Playback = AudioSource::Playback;

    VoiceSettings SettingsOf(const AudioSource& source) const;
    void Advance(Playback& playback, VoiceSettings settings, bool may_drop_out);
    void AdvanceAll(std::vector<Playback>& one_shots, const VoiceSettings& settings, bool may_drop_out);

    std::vector<Ref<AudioSource>> sources_;
    std::vector<Playback> loose_;
    // Borrowed from the playbacks and used only within one EndFrame, which clears it first.
    std::vector<Voice*> starting_;
};

}  // namespace zv
