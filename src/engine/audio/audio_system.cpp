/*
 * Moves every playback on by one frame and matches the voices to it. EndFrame takes the loose
 * sounds first, then each listed source's one-shots and main clip, and drops sources that have
 * fallen silent. Time advances even when nothing can be heard, so a voice opened later joins at
 * the right place. New voices are gathered along the way and started in one go at the end.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_device.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

// Closer than this a sound is heard in the middle, so that it doesn't jump from ear to ear.
constexpr float kFullPanDistance = 2;

}  // namespace

void AudioSystem::PlayLoose(AudioClip clip, float volume) {
    if (clip) loose_.push_back({.Clip = std::move(clip), .Volume = volume, .Playing = true});
}

VoiceSettings AudioSystem::SettingsOf(const AudioSource& source) const {
    VoiceSettings settings{.Gain = Clamp01(source.Volume), .Pitch = source.Pitch};
    // Without a device Advance needs only the pitch and the loop flag, so gain and pan can stay
    // flat.
    if (!source.Spatial || Listeners.empty() || !AudioDevice::IsOpen()) return settings;
    const Node& ears = Listeners.back()->GetNode();
    const Vec3 offset = ears.InverseTransformDirection(source.GetNode().Position() - ears.Position());
    const float distance = Length(offset);
    settings.Gain *=
        distance >= source.MaxDistance ? 0 : 1 - InverseLerp(source.MinDistance, source.MaxDistance, distance);
    // A sound 1 to the right pans by 1 / 2 = 0.5, one 4 to the right by 4 / 4 = 1.
    settings.Pan = offset.x / std::max(distance, kFullPanDistance);
    return settings;
}

void AudioSystem::Advance(Playback& playback, VoiceSettings settings, bool may_drop_out) {
    if (!playback.Playing) return;
    const float heard_from = playback.Time;
    const float length = playback.Clip.Length();
    playback.Time += Time::kFrameLength * settings.Pitch;
    if (settings.Loop) {
        playback.Time = Repeat(playback.Time, length);
    } else if (playback.Time < 0 || heard_from >= length) {
        playback = {};
        return;
    }

    // A flat sound keeps its voice at volume 0, so that layers of music stay in step.
    settings.Gain *= playback.Volume;
    if (!AudioDevice::IsOpen() || settings.Pitch <= 0 || (may_drop_out && settings.Gain <= 0)) {
        playback.Output.reset();
        return;
    }
    if (!playback.Output) {
        playback.Output = std::make_shared<Voice>(playback.Clip.OpenStream(), heard_from);
        // The pointer stays good when the list of playbacks shifts, as the shared_ptr keeps the
        // voice in place.
        starting_.push_back(playback.Output.get());
    }
    playback.Output->Update(settings);
}

void AudioSystem::AdvanceAll(std::vector<Playback>& one_shots, const VoiceSettings& settings, bool may_drop_out) {
    for (Playback& playback : one_shots) Advance(playback, settings, may_drop_out);
    std::erase_if(one_shots, [](const Playback& playback) { return !playback.Playing; });
}

void AudioSystem::EndFrame() {
    starting_.clear();
    AdvanceAll(loose_, {}, false);
    std::erase_if(sources_, [&](const Ref<AudioSource>& source) {
        if (!source) return true;
        VoiceSettings settings = SettingsOf(*source);
        AdvanceAll(*source->one_shots_, settings, source->Spatial);
        if (source->main_->Clip != source->Clip) source->main_ = Playback();
        // Set only after the one-shots have advanced, so that they never loop.
        settings.Loop = source->Loop;
        Advance(*source->main_, settings, source->Spatial);
        source->listed_ = source->IsPlaying();
        return !*source->listed_;
    });
    // Comes last because Update must have queued sound in each voice before it starts.
    Voice::StartTogether(starting_);
}

}  // namespace zv
