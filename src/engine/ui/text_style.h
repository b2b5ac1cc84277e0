#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace zv {

/// The cuts of M PLUS that the game ships.
enum class Font { Regular, Bold, Heavy, Mono };

/// Which point of a widget lies on its node. For text it is also the alignment.
namespace pivot {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace pivot

/// How a text looks. The methods give a changed copy: `text::kBody.Left().Wrapped(600)`.
struct TextStyle {
    Font Face = Font::Regular;
    float FontSize = 36;
    Color Tint{1, 1, 1, 1};
    float Outline = 0;
    Color OutlineColor{0, 0, 0, 1};
    Vec2 Pivot = pivot::kCenter;
    /// Lines wrap at this width, and the type shrinks to stay within this height; 0 is no limit.
    Vec2 Box{};

    TextStyle In(Font face) const { return With(&TextStyle::Face, face); }
    TextStyle Sized(float size) const { return With(&TextStyle::FontSize, size); }
    TextStyle Colored(const Color& tint) const { return With(&TextStyle::Tint, tint); }
    TextStyle Outlined(float width, const Color& color) const {
        return With(&TextStyle::Outline, width).With(&TextStyle::OutlineColor, color);
    }
    TextStyle At(Vec2 point) const { return With(&TextStyle::Pivot, point); }
    TextStyle Left() const { return At(pivot::kLeft); }
    TextStyle Right() const { return At(pivot::kRight); }
    TextStyle Top() const { return At(pivot::kTop); }
    TextStyle TopLeft() const { return At(pivot::kTopLeft); }
    TextStyle Wrapped(float width, float height = 0) const { return With(&TextStyle::Box, Vec2(width, height)); }
    /// One line that shrinks if it is wider than `width`.
    TextStyle Within(float width) const { return Wrapped(width, FontSize * 1.3f); }

private:
    template <class T>
    TextStyle With(T TextStyle::*field, const T& value) const {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }
};

}  // namespace zv
