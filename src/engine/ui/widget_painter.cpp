/*
 * Turns a widget's shapes and text into tinted, textured vertices for the flat painter. The public
 * drawing calls end in Vertex, which applies the transform and the widget's alpha, so callers stay
 * in widget units. Text picks a glyph size first, then fetches glyphs from the shared atlas and
 * draws them as boxes.
 */
#include "engine/ui/widget_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/text_layout.h"

namespace zv {
namespace {

constexpr float kSmallestGlyph = 8;
constexpr float kLargestGlyph = 256;

/// The next power of the square root of two.
float CoarseSize(float pixels) {
    // Rounds up in half steps of log2: 20 pixels gives 4.32, doubled and rounded up to 9, halved
    // to 4.5, so 22.6 pixels. Both limits are themselves steps, so the result stays within them.
    return std::exp2(std::ceil(2 * std::log2(std::clamp(pixels, kSmallestGlyph, kLargestGlyph))) / 2);
}

}  // namespace

FlatVertex WidgetPainter::Vertex(Vec2 point, Vec2 uv, Color tint) const {
    Vec3 position(to_target_[0] * point.x + to_target_[1] * point.y + to_target_[3]);
    if (on_screen_) position.z = 0;
    // Clamped before multiplying, so a tint alpha above 1 can't offset the fade of alpha_.
    tint.a = Clamp01(tint.a) * alpha_;
    return {position, uv, tint};
}

// True on the screen when the axes are neither turned, flipped nor stretched beyond the plain
// scale. The slack grows with the scale, so the test is relative.
bool WidgetPainter::Upright() const {
    constexpr float kSlack = 1e-3f;
    const Vec4 plain(scale_, 0, 0, scale_);
    const Vec4 actual(to_target_[0].x, to_target_[0].y, to_target_[1].x, to_target_[1].y);
    return on_screen_ && glm::length(actual - plain) < kSlack * scale_;
}

void WidgetPainter::Box(Vec2 low, Vec2 high, const TexturePatch& patch, const Color& tint) {
    if (low.x == high.x || low.y == high.y) return;
    flat_.Quad({Vertex(low, patch.UvMin, tint), Vertex({low.x, high.y}, patch.Uv({0, 1}), tint),
                Vertex(high, patch.UvMax, tint), Vertex({high.x, low.y}, patch.Uv({1, 0}), tint)},
               patch.Page);
}

void WidgetPainter::Triangle(const std::array<Corner, 3>& corners, const TexturePatch& patch, const Color& tint) {
    std::array<FlatVertex, 3> vertices;
    for (size_t i = 0; i < corners.size(); ++i)
        vertices[i] = Vertex(corners[i].Point, patch.Uv(corners[i].Share), tint);
    flat_.Triangles(vertices, patch.Page);
}

void WidgetPainter::Line(Vec2 from, Vec2 to, float width, const Color& tint) {
    // Normalizing a zero length would give a direction that isn't a number.
    if (from == to) return;
    const Vec2 along = glm::normalize(to - from) * (width / 2);
    const Vec2 across(-along.y, along.x);
    const TexturePatch white = Atlas::Shared().White();
    const auto corner = [&](Vec2 point) { return Vertex(point, white.UvMin, tint); };
    // Half a cap at each end closes the gaps where lines meet.
    from -= along / 2.f;
    to += along / 2.f;
    flat_.Quad({corner(from - across), corner(from + across), corner(to + across), corner(to - across)}, white.Page);
}

void WidgetPainter::Text(const TextLayout& layout, const TextStyle& style, size_t letters, bool steady) {
    if (layout.Letters.empty()) return;
    const float wanted = layout.FontSize * scale_;
    const bool exact = steady && Upright() && wanted >= kSmallestGlyph && wanted <= kLargestGlyph;
    const float pixels = exact ? wanted : CoarseSize(wanted);
    // Converts glyph pixels to widget units: a font size of 20 drawn from 22.6-pixel glyphs gives
    // about 0.88.
    const float unit = layout.FontSize / pixels;
    const Vec2 origin(to_target_[3]);

    const auto draw = [&](float outline, const Color& tint) {
        for (const TextLayout::Letter& letter :
             std::span(layout.Letters).first(std::min(letters, layout.Letters.size()))) {
            if (letter.Code <= ' ') continue;
            Vec2 pen = letter.Pen;
            int phase = 0;
            if (exact) {
                const Vec2 on_screen = origin + pen * scale_;
                // Rounding x down keeps the remainder from 0 up to 1, so the phase can't be
                // negative: 10.6 leaves 0.6 of kPhases. The glyph drawn for that phase carries the
                // fraction, and the pen moves to the whole pixel. Height has no phases and just
                // rounds.
                const Vec2 whole(std::floor(on_screen.x), std::round(on_screen.y));
                phase = static_cast<int>((on_screen.x - whole.x) * Atlas::kPhases);
                pen = (whole - origin) / scale_;
            }
            const Atlas::Glyph& glyph = Atlas::Shared().Letter(layout.Face, letter.Code, pixels, outline / unit, phase);
            const Vec2 low = pen + glyph.Offset * unit;
            Box(low, low + glyph.Size * unit, glyph.Patch, tint);
        }
    };
    if (style.Outline > 0) {
        Color edge = style.OutlineColor;
        // The outline fades with the letters; Vertex applies the widget's own alpha to both later.
        edge.a *= Clamp01(style.Tint.a);
        draw(style.Outline, edge);
    }
    // Drawn in a second pass, after the whole outline, so that no letter is covered by its
    // neighbour's edge.
    draw(0, style.Tint);
}

}  // namespace zv
