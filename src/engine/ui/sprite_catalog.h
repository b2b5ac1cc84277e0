#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace zv {

/// What the build knows of a drawing under assets/art/ui/.
struct SpriteInfo {
    std::string Path;
    Vec2 Size{};
    /// The edges that keep their size when the sprite is stretched: left and bottom, right and top.
    Vec2 LowBorder{};
    Vec2 HighBorder{};

    bool Sliced() const { return LowBorder + HighBorder != Vec2(0); }
};

/// The sprite of that name, or null. It lasts as long as the program.
const SpriteInfo* FindSprite(std::string_view name);

}  // namespace zv
