#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zv {

/// Effects and voices are baked as mono samples at this rate.
inline constexpr int kEffectRate = 32000;

/// Interleaved 16-bit samples, read in order.
class SampleStream {
public:
    virtual ~SampleStream() = default;

    /// Fills as much of `samples` as there is left, and tells how much that was.
    virtual size_t Read(std::span<int16_t> samples) = 0;
    virtual void Seek(float seconds) = 0;

    int Rate = kEffectRate;
    int Channels = 1;
    float Length = 0;
};

std::unique_ptr<SampleStream> StreamSamples(std::vector<int16_t> mono);
/// Decodes as it is read. Throws if the bytes are not a playable Ogg Vorbis file.
std::unique_ptr<SampleStream> StreamOgg(std::shared_ptr<const std::string> bytes);

/// The baked form of an effect: a plain mono WAV file. Decoding throws on any other.
std::string EncodeWav(std::span<const int16_t> mono);
std::vector<int16_t> DecodeWav(std::string_view bytes);

}  // namespace zv
