#pragma once

#include <limits>
#include <string>

#include "engine/ui/text_layout.h"
#include "engine/ui/widget.h"

namespace zv {

/// A text. `Size.x` is the width at which it wraps and `Size.y` the height that it shrinks to fit; 0 is no limit.
class Label : public Widget {
public:
    static constexpr int kAllLetters = std::numeric_limits<int>::max();

    explicit Label(std::string text = {}, const TextStyle& style = {});

    std::string Text;
    Font Face = Font::Regular;
    float FontSize = 0;
    float Outline = 0;
    Color OutlineColor;
    /// How many letters are drawn. The rest keep their room, so a text that types itself out doesn't shift.
    int Revealed = kAllLetters;

    void SetStyle(const TextStyle& style);
    TextStyle Style() const;

    /// The measured size of the text.
    Vec2 Extent() const override { return Layout().Size; }
    int LineCount() const { return Layout().Lines; }
    const TextLayout& Layout() const;

    void Draw(WidgetPainter& painter) const override;

private:
    mutable TextLayout layout_;
    mutable std::string laid_text_;
    mutable TextStyle laid_style_{.FontSize = 0};
    mutable float drawn_scale_ = 0;
};

}  // namespace zv
