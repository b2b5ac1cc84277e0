#pragma once

#include <fmt/core.h>

#include <string>

namespace zv {

/// Her phone keeps photographs in the slots from 1 to this.
inline constexpr int kPhotoSlots = 25;

/// In the asset folder.
inline std::string PhotoPath(int slot) {
    return fmt::format("Photographs/Photo_{}.png", slot);
}

}  // namespace zv
