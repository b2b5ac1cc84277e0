/*
 * Keeps a text and its style and measures them only when needed. Layout caches its result, and
 * both Extent and Draw go through it, so changing the public fields directly is enough to get a
 * new layout.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/widget_painter.h"

namespace zv {

Label::Label(std::string text, const TextStyle& style) : Text(std::move(text)) {
    SetStyle(style);
}

void Label::SetStyle(const TextStyle& style) {
    Face = style.Face;
    FontSize = style.FontSize;
    Tint = style.Tint;
    Outline = style.Outline;
    OutlineColor = style.OutlineColor;
    Pivot = style.Pivot;
    Size = style.Box;
}

TextStyle Label::Style() const {
    return {Face, FontSize, Tint, Outline, OutlineColor, Pivot, Size};
}

const TextLayout& Label::Layout() const {
    // Colours and the outline are left out, since TextLayout::Of doesn't use them and a change of
    // tint needs no new layout.
    if (Text != laid_text_ || Face != laid_style_.Face || FontSize != laid_style_.FontSize ||
        Pivot != laid_style_.Pivot || Size != laid_style_.Box) {
        layout_ = TextLayout::Of(Text, Style());
        laid_text_ = Text;
        laid_style_ = Style();
    }
    return layout_;
}

void Label::Draw(WidgetPainter& painter) const {
    constexpr float kSteadyShare = 2e-4f;
    // The scale counts as steady on the first draw, or if it changed by less than 0.02 percent
    // since the last one.
    const bool steady = drawn_scale_ == 0 || std::abs(painter.Scale() / drawn_scale_ - 1) < kSteadyShare;
    drawn_scale_ = painter.Scale();
    // A negative count would turn into a huge one in the cast, so it is raised to 0.
    painter.Text(Layout(), Style(), static_cast<size_t>(std::max(Revealed, 0)), steady);
}

}  // namespace zv
