/*
 * Numbers node names for the run of the program, packs the samples of all of a clip's tracks into
 * one array, and turns a playing time into a phase of 0..1. Each track keeps its node's number and
 * its range in that array, where Clip::Sample looks up the phase.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace zv {
namespace {

std::deque<std::string>& TargetNames() {
    // A deque keeps its elements in place as it grows at the end, so a reference from TargetName
    // outlasts later additions.
    static std::deque<std::string> names;
    return names;
}

}  // namespace

int TargetId(std::string_view node_name) {
    auto& names = TargetNames();
    const auto id = static_cast<int>(std::ranges::find(names, node_name) - names.begin());
    if (id == std::ssize(names)) names.emplace_back(node_name);
    return id;
}

const std::string& TargetName(int id) {
    return TargetNames().at(id);
}

int TargetCount() {
    return static_cast<int>(TargetNames().size());
}

void Clip::AddTrack(std::string_view node_name, Channel channel, std::span<const Vec4> samples) {
    if (samples.empty()) return;
    // The track starts at the size the array has before the insert below, so it has to be recorded
    // first.
    Tracks.push_back({static_cast<std::uint16_t>(TargetId(node_name)), channel,
                      static_cast<std::uint32_t>(Samples.size()), static_cast<std::uint32_t>(samples.size())});
    Samples.insert(Samples.end(), samples.begin(), samples.end());
}

float ClipPhase(float time, float length, WrapMode wrap) {
    const float turns = time / length;
    // A length of zero gives infinity or NaN, which must not reach the sample index.
    if (!std::isfinite(turns)) return 0.0f;
    switch (wrap) {
        case WrapMode::Loop:
            return turns - std::floor(turns);
        case WrapMode::PingPong:
            // Measures the distance to the nearest even number of turns, where the motion is back
            // at its start: 1.5 turns give |1.5 - 2| = 0.5, on the way back.
            return std::abs(turns - 2.0f * std::round(turns / 2.0f));
        case WrapMode::Once:
            break;
    }
    return std::clamp(turns, 0.0f, 1.0f);
}

}  // namespace zv
