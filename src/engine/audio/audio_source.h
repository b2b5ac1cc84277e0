#pragma once

#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace zv {

class Voice;

/// Plays clips from its node. What it reports follows the engine's clock, in real time, with or without a device.
/// Disabling it or its node stops it.
///
///     node.Add<AudioSource>("fountain").Looping().At(1, 12);
class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(AudioClip clip) : Clip(std::move(clip)) {}

    /// What Play plays. Changing it while that plays stops the sound.
    AudioClip Clip;
    /// Heard as 0 to 1.
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;
    bool PlayOnEnable = false;
    /// At full volume up to MinDistance from the listener, then fading evenly to silence at MaxDistance.
    bool Spatial = false;
    float MinDistance = 1;
    float MaxDistance = 20;

    /// Makes it spatial.
    AudioSource& At(float min_distance, float max_distance);
    /// Plays whenever it is enabled.
    AudioSource& Playing();
    /// Plays in a loop whenever it is enabled.
    AudioSource& Looping();
    AudioSource& WithVolume(float volume);

    /// From the start, or from where SetTime or Pause left it. Does nothing while it is not running or has no clip.
    void Play();
    void Play(AudioClip clip);
    /// Over whatever else is playing.
    void PlayOneShot(AudioClip clip, float volume = 1);
    void Pause();
    void Stop();
    /// Also true while a one-shot sounds.
    bool IsPlaying() const;
    /// Seconds into the clip; 0 again once it has ended.
    float Time() const { return main_->Time; }
    void SetTime(float seconds);
    /// The strengths of equal frequency bands, up to half the clip's sample rate, at this moment of the clip.
    void GetSpectrum(std::span<float> bands) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    struct Playback {
        AudioClip Clip;
        float Time = 0;
        float Volume = 1;
        bool Playing = false;
        /// Null while nothing can hear it.
        std::shared_ptr<Voice> Output;
    };

    void Enlist();

    Transient<Playback> main_;
    Transient<std::vector<Playback>> one_shots_;
    Transient<bool> listed_;
};

/// The ears. Of those that are running, the one enabled last hears; with none, spatial sounds play as if flat.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

/// A flat sound that belongs to no object, such as a menu's click.
void PlaySound(AudioClip clip, float volume = 1);

}  // namespace zv
