#include "modes/castle/foe_helpers.h"

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "modes/castle/zelmont_clips.h"

namespace zv {

bool IsWhipTip(const Collider& other) {
    return other.GetNode().Name() == "Heart";
}

bool IsTaggedHeroine(const Collider& other) {
    return other.GetNode().Tag() == "Player";
}

bool IsNamedHeroine(const Collider& other) {
    return other.GetNode().Name() == "ZelmontChan";
}

bool IsOnWhipLayer(const Collider& other) {
    return other.GetNode().Layer() == zelmont::kWhipLayer;
}

Node& SpawnAt(const Node& original, const Vec3& position) {
    return Instantiate(original, position);
}

}  // namespace zv
