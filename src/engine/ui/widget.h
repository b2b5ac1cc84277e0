#pragma once

#include "engine/core/easing.h"
#include "engine/scene/component.h"
#include "engine/ui/text_style.h"

namespace zv {

class WidgetPainter;

/// The alpha of an entry that can't be chosen.
inline constexpr float kDimmed = 0.5f;

/// Something drawn by the `Canvas` above its node: after its parents, and in the order of its siblings.
/// Every field reads back as written; alpha is clamped only when drawing.
class Widget : public Component {
public:
    Color Tint{1, 1, 1, 1};
    Vec2 Size{};
    Vec2 Pivot = pivot::kCenter;
    /// Makes it act as a panel does: its alpha multiplies that of everything below it, and disabling it hides all that.
    bool FadesChildren = false;

    float Alpha() const { return Tint.a; }
    void SetAlpha(float alpha) { Tint.a = alpha; }
    void AddAlpha(float change) { Tint.a += change; }
    /// Moves the alpha by at most `speed` a game second, and tells whether it has reached `target`.
    bool FadeTo(float target, float speed = 1) { return Approach(Tint.a, target, speed); }
    bool FadeToUnscaled(float target, float speed = 1) { return ApproachUnscaled(Tint.a, target, speed); }
    void EaseAlpha(float target, float rate = kDefaultEaseRate) { Ease(Tint.a, target, rate); }
    /// Changes the colour and keeps the alpha.
    void SetRgb(const Color& color) { Tint = color.WithAlpha(Tint.a); }

    /// The width and height that it covers.
    virtual Vec2 Extent() const { return Size; }
    /// The corners of what it covers, from its node.
    Vec2 Low() const { return -Pivot * Extent(); }
    Vec2 High() const { return Low() + Extent(); }

    virtual void Draw(WidgetPainter&) const {}
};

/// A group of widgets that fade, and are switched off, together. With a size, it cuts off what sticks out.
class Panel : public Widget {
public:
    explicit Panel(Vec2 clip_size = {}) {
        Size = clip_size;
        FadesChildren = true;
    }
};

}  // namespace zv
