// The part of Ui that shows buttons.

#include "content/ui/hint_row.h"
#include "content/ui/interface.h"
#include "player/prompts/prompt_swap_script.h"

namespace zv {
namespace {

// The names of the two sprites that stand for one control, one for each kind of input device.
struct GlyphSprites {
    const char* Keyboard;
    const char* Pad;
};

/// In the order of Control.
constexpr GlyphSprites kGlyphs[] = {
    {"KeyE", "PadA"},
    {"KeyQ", "PadB"},
    {"KeyF", "PadX"},
    {"KeyR", "PadY"},
    {"KeyUpDown", "PadUpDown"},
    {"KeyLeftRight", "PadLeftRight"},
    {"KeyDirections", "PadDirections"},
    {"KeyShift", "PadLB"},
    {"KeyCtrl", "PadRB"},
    {"KeyT", "PadLS"},
    {"KeyC", "PadRS"},
    {"MouseRight", "PadLT"},
    {"MouseLeft", "PadRT"},
    {"KeyEnter", "PadStart"},
    {"KeyMove", "PadMove"},
    {"Mouse", "PadLook"},
    {"MouseWheel", "PadUpDown"},
};

}  // namespace

Sprite& Ui::Glyph(Control control, Vec2 at, float size) const {
    // The control's number is the row's index, so a control added to or moved within the enum
    // needs the same change in the table.
    const GlyphSprites& sprites = kGlyphs[static_cast<int>(control)];
    return Glyph(sprites.Keyboard, sprites.Pad, at, size);
}

Sprite& Ui::Glyph(std::string keyboard, std::string pad, Vec2 at, float size) const {
    // Starts with the gamepad's sprite; the swap script holds both names and the input device to
    // choose by. The type is written zv::Sprite because inside Ui the plain name means the method.
    zv::Sprite& glyph = Sprite(pad, at, Vec2(size));
    auto& swap = glyph.GetNode().Add<PromptSwapScript>();
    swap.InputDevice = InterfaceOf(node_->GetScene()).InputDevice;
    swap.MySprite = glyph;
    swap.KeyboardName = std::move(keyboard);
    swap.GamepadName = std::move(pad);
    return glyph;
}

Label& Ui::Hint(Control control, std::string text, Vec2 at, const TextStyle& style) const {
    const Ui hint = Group("Hint", at);
    // The glyph grows with the text but never falls below 52. At a font size of 40 it is 58, and
    // the text starts at 29 + 12 = 41, just past its right edge.
    const float size = std::max(52.0f, style.FontSize * 1.45f);
    hint.Glyph(control, {}, size);
    return hint.Text(std::move(text), {size / 2 + 12, 0}, style.Left());
}

HintRow& Ui::Hints(const std::vector<ControlHint>& hints, Vec2 at) const {
    const Ui group = Group("Hints", at);
    auto& row = group->Add<HintRow>();
    row.Plate = group.Sprite("Plate", {}, {200, 74});
    for (const auto& [control, caption] : hints) {
        // Glyphs and captions are all made at the group's origin; spacing them out is left to
        // HintRow, which gets each pair along with its control.
        row.Hints.push_back({control, group.Glyph(control, {}, 54), group.Text(caption, {}, text::kLight.Left())});
    }
    return row;
}

}  // namespace zv
