#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace zv {

class SchoolDay;
class SpyScript;

/// A hiding place behind a flowering bush at `spot`, from which she listens in on a talk at `talk` (on the ground
/// between the speakers). Its nodes are named NAME followed by "SpySpot", "SpyTarget" and "SpyCamera". Its prompt
/// starts switched off: the talk offers it.
SpyScript& AddSpySpot(SchoolDay& day, std::string_view name, const Vec3& talk, const Vec3& spot);

}  // namespace zv
