#pragma once

#include <string>
#include <string_view>

#include "engine/ui/widget.h"

namespace zv {

struct SpriteInfo;

/// How a partly filled sprite is cut.
enum class FillMode { Radial, FromLeft, FromRight, FromBottom, FromTop };

/// A drawing of assets/art/ui/, by name. One with a border keeps its edges when stretched.
class Sprite : public Widget {
public:
    /// Without a size it takes the drawing's own.
    explicit Sprite(std::string_view name = {}, Vec2 size = {});

    /// A radial fill runs clockwise from the top.
    FillMode Filling = FillMode::Radial;

    const std::string& SpriteName() const { return name_; }
    /// Keeps the size. An empty name draws nothing; an unknown one is counted as missing.
    void SetSpriteName(std::string_view name);

    float Fill() const { return fill_; }
    void SetFill(float fill) { fill_ = Clamp01(fill); }

    void Draw(WidgetPainter& painter) const override;

private:
    std::string name_;
    const SpriteInfo* info_ = nullptr;
    float fill_ = 1;
};

}  // namespace zv
