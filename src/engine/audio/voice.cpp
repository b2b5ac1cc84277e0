/*
 * Feeds one sample stream to an OpenAL source through a ring of five buffers. Each Update sets
 * gain, pitch and position, takes back the buffers that were played and refills them. A new voice
 * is only filled; StartTogether sets it going.
 */
#include "engine/audio/voice.h"

#include <AL/al.h>

#include "engine/audio/audio_device.h"
#include "engine/core/math.h"

namespace zv {
namespace {

// Counts samples, not frames: about half a second of mono at 32000 Hz, and half as long in stereo.
constexpr size_t kSamplesPerBuffer = 16384;

}  // namespace

Voice::Voice(std::unique_ptr<SampleStream> stream, float from_seconds) : stream_(std::move(stream)) {
    // Clears any earlier error, so that the check below sees only that of alGenSources.
    alGetError();
    alGenSources(1, &source_);
    if (alGetError() != AL_NO_ERROR) {
        source_ = 0;
        return;
    }
    alGenBuffers(kBufferCount, buffers_.data());
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    if (from_seconds > 0) stream_->Seek(from_seconds);
}

Voice::~Voice() {
    if (!source_ || !AudioDevice::IsOpen()) return;
    // The source goes first, because OpenAL won't delete buffers that are still queued on one.
    alDeleteSources(1, &source_);
    alDeleteBuffers(kBufferCount, buffers_.data());
}

bool Voice::Queue(unsigned buffer, bool loop) {
    // All voices can share this, as alBufferData copies the samples out.
    static std::array<int16_t, kSamplesPerBuffer> samples;
    size_t count = stream_->Read(samples);
    // A looped clip shorter than the buffer is repeated until it is full; an empty stream ends the
    // attempt.
    while (loop && count < samples.size()) {
        stream_->Seek(0);
        const size_t more = stream_->Read(std::span(samples).subspan(count));
        if (more == 0) break;
        count += more;
    }
    if (count == 0) return false;
    alBufferData(buffer, stream_->Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(count * sizeof(int16_t)), stream_->Rate);
    alSourceQueueBuffers(source_, 1, &buffer);
    return true;
}

void Voice::Update(const VoiceSettings& settings) {
    if (!source_) return;
    alSourcef(source_, AL_GAIN, settings.Gain);
    alSourcef(source_, AL_PITCH, settings.Pitch);
    // Hard left and right are tiring on headphones, so the sides are held somewhat to the front.
    alSource3f(source_, AL_POSITION, settings.Pan * 0.6f, 0, -1);

    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    std::array<ALuint, kBufferCount> played;
    if (processed > 0) alSourceUnqueueBuffers(source_, processed, played.data());
    // Buffers come back in the order they were queued, so next_buffer_ is always the oldest free
    // one and the returned names aren't needed.
    free_buffers_ += processed;
    while (free_buffers_ > 0 && Queue(buffers_[next_buffer_], settings.Loop)) {
        --free_buffers_;
        next_buffer_ = (next_buffer_ + 1) % kBufferCount;
    }

    // After a long hitch the device has run dry and stopped.
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    // A voice not yet started waits for StartTogether, and one with nothing queued has reached its
    // end.
    if (started_ && state == AL_STOPPED && free_buffers_ < kBufferCount) alSourcePlay(source_);
}

void Voice::StartTogether(std::span<Voice* const> voices) {
    std::vector<ALuint> sources;
    for (Voice* voice : voices) {
        voice->started_ = true;
        if (voice->source_) sources.push_back(voice->source_);
    }
    if (!sources.empty()) alSourcePlayv(static_cast<ALsizei>(sources.size()), sources.data());
}

}  // namespace zv
