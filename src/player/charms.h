#pragma once

namespace zv {

// The values of `PlayerGlobals::CharmEquipped` that change the rules.
inline constexpr int kForgivenessCharm = 1;
inline constexpr int kComplimentCharm = 3;
inline constexpr int kStealthCharm = 4;
inline constexpr int kSpeedCharm = 5;
inline constexpr int kApologyCharm = 6;
inline constexpr int kSmallPoolCharm = 7;
inline constexpr int kFewPrintsCharm = 8;
inline constexpr int kGossipCharm = 9;
inline constexpr int kCalmCharm = 10;
inline constexpr int kStudyCharm = 11;

}  // namespace zv
