#pragma once

#include <string>
#include <string_view>

namespace zv {

/// How typed values lie in the store: a bool as 1 or 0, an enumeration as its number, a vector or colour as one float
/// for each component under the key with "_X", "_Y", "_Z" or "_R", "_G", "_B", "_A" behind it.
/// T is bool, int, float, std::string, ClubType, DayOfWeek, Vec2, Vec3 or Color.
template <class T>
struct GlobalsHelper {
    static T Get(std::string_view key);
    static void Set(std::string_view key, const T& value);
    static void Delete(std::string_view key);
};

}  // namespace zv
