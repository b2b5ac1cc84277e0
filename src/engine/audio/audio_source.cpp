/*
 * Records what a source should be playing and leaves the sound itself to AudioSystem. Play and
 * PlayOneShot fill in Playback records and enlist the source with its scene's system, whose
 * EndFrame then moves their time on and opens their voices. Replacing a record also drops its
 * voice, which is how a restart or a seek silences the old sound.
 */
#include "engine/audio/audio_source.h"

#include <complex>

#include "engine/audio/audio_system.h"
#include "engine/audio/sample_stream.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"

namespace zv {

AudioSource& AudioSource::At(float min_distance, float max_distance) {
    Spatial = true;
    MinDistance = min_distance;
    MaxDistance = max_distance;
    return *this;
}

AudioSource& AudioSource::Playing() {
    PlayOnEnable = true;
    return *this;
}

AudioSource& AudioSource::Looping() {
    Loop = true;
    return Playing();
}

AudioSource& AudioSource::WithVolume(float volume) {
    Volume = volume;
    return *this;
}

void AudioSource::Enlist() {
    // The flag keeps a source from being listed twice, which would advance its clips twice a
    // frame; EndFrame clears it again.
    if (!std::exchange(*listed_, true)) GetScene().GetSystem<AudioSystem>().Add(*this);
}

void AudioSource::Play() {
    if (!Clip || !IsEnabled() || !GetNode().IsActive()) return;
    // Playing again restarts a running clip, while a paused one resumes: paused at 2.5 s it goes
    // on from 2.5.
    const float from = main_->Playing || main_->Clip != Clip ? 0 : main_->Time;
    main_ = Playback{.Clip = Clip, .Time = from, .Playing = true};
    Enlist();
}

void AudioSource::Play(AudioClip clip) {
    Clip = std::move(clip);
    Play();
}

void AudioSource::PlayOneShot(AudioClip clip, float volume) {
    if (!clip || !IsEnabled() || !GetNode().IsActive()) return;
    one_shots_->push_back({.Clip = std::move(clip), .Volume = volume, .Playing = true});
    Enlist();
}

void AudioSource::Pause() {
    main_->Playing = false;
    main_->Output.reset();
}

void AudioSource::Stop() {
    main_ = Playback();
    one_shots_->clear();
}

bool AudioSource::IsPlaying() const {
    // Comparing the clips makes a changed Clip count as stopped at once, before EndFrame clears
    // the record.
    return (main_->Playing && main_->Clip == Clip) || !one_shots_->empty();
}

void AudioSource::SetTime(float seconds) {
    if (!Clip) return;
    main_ = Playback{
        .Clip = Clip, .Time = Clamp(seconds, 0, Clip.Length()), .Playing = main_->Playing && main_->Clip == Clip};
}

void AudioSource::GetSpectrum(std::span<float> bands) const {
    std::ranges::fill(bands, 0.0f);
    if (!main_->Playing) return;
    // A stream of its own leaves the voice's read position alone.
    const auto stream = main_->Clip.OpenStream();
    const size_t frames = bands.size() * 2;
    std::vector<int16_t> samples(frames * stream->Channels);
    stream->Seek(main_->Time);
    stream->Read(samples);

    for (size_t band = 0; band < bands.size(); ++band) {
        const auto turn = std::polar(1.0f, -2 * kPi * static_cast<float>(band) / static_cast<float>(frames));
        std::complex<float> sum;
        // Horner's scheme sums one Fourier term over the first channel. For 64 bands it reads 128
        // frames, so at 32000 Hz the bands lie 250 Hz apart.
        for (size_t frame = 0; frame < frames; ++frame)
            sum = sum * turn + static_cast<float>(samples[frame * stream->Channels]);
        bands[band] = std::abs(sum) / static_cast<float>(bands.size()) / INT16_MAX;
    }
}

void AudioSource::OnEnable() {
    if (PlayOnEnable && !main_->Playing) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioListener::OnEnable() {
    GetScene().GetSystem<AudioSystem>().Listeners.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(GetScene().GetSystem<AudioSystem>().Listeners, this);
}

void PlaySound(AudioClip clip, float volume) {
    Scenes::Current().GetSystem<AudioSystem>().PlayLoose(std::move(clip), volume);
}

}  // namespace zv
