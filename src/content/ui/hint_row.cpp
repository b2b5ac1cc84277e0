#include "content/ui/hint_row.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/touch_controls.h"
#include "engine/ui/widgets.h"

namespace zv {
namespace {

constexpr float kGlyphGap = 12;
constexpr float kHintGap = 38;
constexpr float kMargin = 30;

float WidthOf(const HintRow::Hint& hint) {
    if (hint.Caption->Text.empty()) return 0;
    return hint.Glyph->Size.x + kGlyphGap + hint.Caption->Extent().x + kHintGap;
}

}  // namespace

void HintRow::LateUpdate() {
    float width = -kHintGap;
    for (const Hint& hint : Hints) width += WidthOf(hint);
    Plate->SetEnabled(width > 0);
    if (width <= 0) return;
    Plate->Size.x = width + 2 * kMargin;

    const float room = Canvas::Width() - 2 * (TouchControls::InUse() ? TouchControls::kColumnWidth : kMargin);
    GetNode().SetLocalScale(Clamp(room / Plate->Size.x, 0.5f, 1));

    float x = -width / 2;
    for (const Hint& hint : Hints) {
        hint.Glyph->GetNode().SetLocalX(x + hint.Glyph->Size.x / 2);
        hint.Caption->GetNode().SetLocalX(x + hint.Glyph->Size.x + kGlyphGap);
        x += WidthOf(hint);
    }
}

}  // namespace zv
