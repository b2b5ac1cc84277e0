#pragma once

#include <string_view>

namespace zv::editor {

/// A name that climbs out of its folder by a ".." segment, or names a drive or a scheme.
bool ClimbsOut(std::string_view name);
/// A name that stays below its folder: not absolute, and not climbing out.
bool StaysBelow(std::string_view name);

}  // namespace zv::editor
