#pragma once

#include <array>

#include "engine/render/flat_painter.h"
#include "engine/ui/atlas.h"

namespace zv {

struct TextLayout;

/// Draws one widget, taking points in the widget's own units.
class WidgetPainter {
public:
    /// A corner of a triangle, with its place on the patch as shares from the bottom left.
    struct Corner {
        Vec2 Point{};
        Vec2 Share{};
    };

    /// `to_target` leads to pixels on the screen, or to world space. `scale` is the pixels that a unit covers, and
    /// `alpha` is multiplied into every colour.
    WidgetPainter(FlatPainter& flat, const Mat4& to_target, float scale, float alpha, bool on_screen)
        : flat_(flat), to_target_(to_target), scale_(scale), alpha_(alpha), on_screen_(on_screen) {}

    float Scale() const { return scale_; }

    void Box(Vec2 low, Vec2 high, const TexturePatch& patch, const Color& tint);
    void Triangle(const std::array<Corner, 3>& corners, const TexturePatch& patch, const Color& tint);
    void Line(Vec2 from, Vec2 to, float width, const Color& tint);
    /// Draws the first `letters` letters. Text whose size on screen holds `steady` is drawn to the exact pixel; the
    /// rest is scaled from a few sizes, so that a growing window doesn't flood the atlas.
    void Text(const TextLayout& layout, const TextStyle& style, size_t letters, bool steady);

private:
    FlatVertex Vertex(Vec2 point, Vec2 uv, Color tint) const;
    bool Upright() const;

    FlatPainter& flat_;
    Mat4 to_target_;
    float scale_;
    float alpha_;
    bool on_screen_;
};

}  // namespace zv
