#pragma once

#include "engine/core/math.h"
#include "engine/scene/fwd.h"

namespace zv {

class Collider;

// What the castle game's foes and props share.

/// The whip's hitting tip is known by its name, the heroine by her name or tag, as each foe asks. A whip that is
/// put away, scaled to nothing, hits nothing.
bool IsWhipTip(const Collider& other);
bool IsTaggedHeroine(const Collider& other);
bool IsNamedHeroine(const Collider& other);
/// Anything of the whip; the props break on it.
bool IsOnWhipLayer(const Collider& other);

/// A copy of a template at a point of the world, unturned.
Node& SpawnAt(const Node& original, const Vec3& position);

}  // namespace zv
