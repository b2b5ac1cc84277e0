#pragma once

#include <AL/alc.h>

#include <vector>

namespace zv {

/// While one lives, the game's sounds go to it. Without one, or if it fails to open, the game plays silently.
class AudioDevice {
public:
    enum class Kind { Speakers, Loopback };
    static constexpr int kLoopbackRate = 48000;

    explicit AudioDevice(Kind kind);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    static bool IsOpen() { return open_ != nullptr; }
    static void SetPaused(bool paused);

    /// Loopback only: mixes the next frame's worth of sound and appends it, left and right in turn.
    void MixFrame(std::vector<float>& samples);

private:
    static inline AudioDevice* open_ = nullptr;

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
};

}  // namespace zv
