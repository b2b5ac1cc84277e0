#pragma once

#include "engine/physics/collider.h"

namespace zv {

/// What a rigid body has just run into, or what a character controller's move touched.
struct Contact {
    Collider& Other;
    Vec3 Point;
    /// Points away from the other collider.
    Vec3 Normal;
};

}  // namespace zv
