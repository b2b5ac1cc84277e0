/*
 * Signs a mover up with the crowd while it is enabled, and has its node interpolated for just that
 * time.
 */
#include "engine/navigation/mover.h"

#include "engine/navigation/crowd.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/node.h"

namespace zv {

void Mover::OnEnable() {
    Navigation::Of(*this).Walkers().Add(*this);
    GetNode().SetInterpolated(true);
}

void Mover::OnDisable() {
    Navigation::Of(*this).Walkers().Remove(*this);
    GetNode().SetInterpolated(false);
    // Nobody steps a disabled mover, so Velocity would go on reporting its last walk.
    velocity_ = kZero;
}

}  // namespace zv
