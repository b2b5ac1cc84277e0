#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/audio/sample_stream.h"

namespace zv {

struct VoiceSettings {
    float Gain = 1;
    float Pitch = 1;
    /// -1 left to 1 right.
    float Pan = 0;
    bool Loop = false;
};

/// One stream sounding on the open device. If the device has no room for it, it stays silent.
class Voice {
public:
    Voice(std::unique_ptr<SampleStream> stream, float from_seconds);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// Call it every frame: it also keeps the device fed.
    void Update(const VoiceSettings& settings);
    /// Starts them on the same sample.
    static void StartTogether(std::span<Voice* const> voices);

private:
    static constexpr int kBufferCount = 5;

    bool Queue(unsigned buffer, bool loop);

    std::unique_ptr<SampleStream> stream_;
    unsigned source_ = 0;
    std::array<unsigned, kBufferCount> buffers_{};
    int free_buffers_ = kBufferCount;
    int next_buffer_ = 0;
    bool started_ = false;
};

}  // namespace zv
