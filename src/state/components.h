#pragma once

#include <concepts>
#include <type_traits>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace zv {

/// Values that are stored and saved one float at a time.
template <class T>
concept HasComponents = std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Color>;

/// Calls `visit(letter, component)` for x, y, z or r, g, b, a in that order.
template <class T, class Visit>
void ForEachComponent(T& value, Visit visit) {
    if constexpr (std::same_as<std::remove_const_t<T>, Color>) {
        visit('r', value.r);
        visit('g', value.g);
        visit('b', value.b);
        visit('a', value.a);
    } else {
        for (int i = 0; i < value.length(); ++i) visit(static_cast<char>('x' + i), value[i]);
    }
}

}  // namespace zv
