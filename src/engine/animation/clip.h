#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace zv {

/// What a clip shows once its time has passed its length.
enum class WrapMode : std::uint8_t { Once, Loop, PingPong };

enum class Channel : std::uint8_t { Position, Rotation, Scale };
inline constexpr int kChannelCount = 3;

/// Clips refer to the nodes they move by a small number for each name.
int TargetId(std::string_view node_name);
const std::string& TargetName(int id);
/// How many names have a number so far.
int TargetCount();
/// The name by which a clip moves the node that plays it.
inline constexpr std::string_view kOwnNode = ".";

/// Baked motion: evenly spaced samples of the local transforms of named nodes. Shared by all who play it.
class Clip {
public:
    struct Track {
        std::uint16_t Target;
        Channel Drives;
        std::uint32_t First;
        std::uint32_t Count;
    };

    float Length = 0.0f;
    WrapMode Wrap = WrapMode::Once;
    /// Metres per second at which the feet of a walk or run cover the ground; 0 for other clips.
    float Pace = 0.0f;
    std::vector<Track> Tracks;
    std::vector<Vec4> Samples;

    /// `samples` run from the start to the end inclusive; a rotation is x, y, z, w, and neighbours lie on one
    /// hemisphere.
    void AddTrack(std::string_view node_name, Channel channel, std::span<const Vec4> samples);

    /// The value at `phase` 0..1. A rotation still needs normalising.
    Vec4 Sample(const Track& track, float phase) const {
        const Vec4* samples = &Samples[track.First];
        if (track.Count == 1) return *samples;
        const float place = phase * static_cast<float>(track.Count - 1);
        const auto before = std::min(static_cast<std::uint32_t>(place), track.Count - 2);
        return glm::mix(samples[before], samples[before + 1], place - static_cast<float>(before));
    }
};

/// Where in a clip, 0..1, a playing time falls.
float ClipPhase(float time, float length, WrapMode wrap);

inline Vec4 ToSample(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat ToRotation(const Vec4& sample) {
    return {sample.w, sample.x, sample.y, sample.z};
}

}  // namespace zv
