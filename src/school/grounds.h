#pragma once

/// Where the school's grounds end, for everyone who stops at an edge or falls off it.
namespace zv {

/// The brow south of the gate where the road drops away to the town. North of it nobody is below the ground.
inline constexpr float kSouthEdgeZ = -100;
/// She is held half a metre short of it.
inline constexpr float kSouthmostZ = kSouthEdgeZ + 0.5f;
/// A student fleeing a metre short of it has got away.
inline constexpr float kEscapedZ = kSouthEdgeZ + 1;
/// Blood lies only within the grounds, which reach from the brow to these.
inline constexpr float kGroundsHalfWidth = 125, kNorthEdgeZ = 200;

}  // namespace zv
