/*
 * Enrols obstacles with the crowd and barriers with the mesh while they are enabled, and takes
 * them out again when they are disabled.
 */
#include "engine/navigation/obstacles.h"

#include "engine/navigation/crowd.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

constexpr float kBarrierClearance = 0.3f;

}  // namespace

void NavObstacle::OnEnable() {
    Navigation::Of(*this).Walkers().Add(*this);
}

void NavObstacle::OnDisable() {
    Navigation::Of(*this).Walkers().Remove(*this);
}

Bounds NavBarrier::BarredBounds() const {
    // Grown after the transform, so the clearance is in world units and the node's scale does not
    // change it.
    return Bounds::Around(center_, size_).Transformed(GetNode().WorldMatrix()).Grown(kBarrierClearance);
}

void NavBarrier::OnEnable() {
    Navigation::Of(*this).Mesh().SetBarred(*this, true);
}

void NavBarrier::OnDisable() {
    Navigation::Of(*this).Mesh().SetBarred(*this, false);
}

}  // namespace zv
