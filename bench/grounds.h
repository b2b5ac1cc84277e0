#pragma once

#include <vector>

#include "engine/core/math.h"

namespace zv {

class Scene;

/// A school's worth of colliders: some 4,000 boxes and 300 zones. Returns the seats.
std::vector<Vec3> BuildGrounds(Scene& scene);

}  // namespace zv
