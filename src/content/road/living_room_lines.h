#pragma once

#include <span>

#include "social/subtitles/speaker.h"

namespace zv {

/// Her guest's visit, on the clock of its voice track.
std::span<const TimedLine> LivingRoomLines();
/// How long the voice track runs.
inline constexpr float kLivingRoomTalkSeconds = 168;

}  // namespace zv
