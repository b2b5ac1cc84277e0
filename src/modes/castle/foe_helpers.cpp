#include "modes/castle/foe_helpers.h"

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "modes/castle/zelmont_clips.h"

namespace zv {

namespace {

/// The whip is put away by scaling it to nothing; a collider of no size should touch nothing.
bool IsOut(const Collider& whip) {
    const Vec3 scale = whip.GetNode().WorldScale();
    return scale.x != 0 && scale.y != 0 && scale.z != 0;
}

}  // namespace

bool IsWhipTip(const Collider& other) {
    return other.GetNode().Name() == "Heart" && IsOut(other);
}

bool IsTaggedHeroine(const Collider& other) {
    return other.GetNode().Tag() == "Player";
}

bool IsNamedHeroine(const Collider& other) {
    return other.GetNode().Name() == "ZelmontChan";
}

bool IsOnWhipLayer(const Collider& other) {
    return other.GetNode().Layer() == zelmont::kWhipLayer && IsOut(other);
}

Node& SpawnAt(const Node& original, const Vec3& position) {
    return Instantiate(original, position);
}

}  // namespace zv
