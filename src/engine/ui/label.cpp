#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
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

float Label::ShrinkFade() const {
    constexpr float kGoneShare = 0.6f;
    if (LegibleScale <= 0) return 1;
    const float scale = GetNode().LocalScale().y;
    return Clamp01((scale - kGoneShare * LegibleScale) / ((1 - kGoneShare) * LegibleScale));
}

const TextLayout& Label::Layout() const {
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
    const bool steady = drawn_scale_ == 0 || std::abs(painter.Scale() / drawn_scale_ - 1) < kSteadyShare;
    drawn_scale_ = painter.Scale();
    TextStyle style = Style();
    if (const float fade = ShrinkFade(); fade < 1) {
        if (fade <= 0) return;
        style.Tint.a *= fade;
        style.OutlineColor.a *= fade;
    }
    painter.Text(Layout(), style, static_cast<size_t>(std::max(Revealed, 0)), steady);
}

}  // namespace zv
