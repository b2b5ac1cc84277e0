#pragma once

#include <string_view>

namespace zv {

inline constexpr std::string_view kLockedLabel = "     Locked";

/// What the prompt of a door or a lid offers.
constexpr std::string_view OpenLabel(bool is_open) {
    return is_open ? "     Close" : "     Open";
}

}  // namespace zv
