#pragma once

#include <memory>

#include "engine/ui/widget.h"

namespace zv {

class Texture;

/// A whole texture: a portrait, a photograph, a large drawing, what a camera sees. Without one it draws nothing.
class Picture : public Widget {
public:
    /// Without a size it takes the texture's own.
    explicit Picture(std::shared_ptr<zv::Texture> texture = {}, Vec2 size = {});

    std::shared_ptr<zv::Texture> Texture;
    /// The part shown, from the bottom left. Beyond 0..1 the texture repeats.
    Vec2 UvMin{0, 0};
    Vec2 UvMax{1, 1};

    void Draw(WidgetPainter& painter) const override;
};

}  // namespace zv
