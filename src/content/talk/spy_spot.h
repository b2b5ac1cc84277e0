#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace zv {

class SchoolDay;
class SpyScript;

/// A hiding place behind a flowering bush, from which she listens in on a talk around `target` (at head height).
/// Its prompt stays off until the talk offers it.
SpyScript& AddSpySpot(SchoolDay& day, std::string_view name, const Vec3& at, const Vec3& target);

}  // namespace zv
