/*
 * Lays out a row of button hints and plays a click when an offered one is pressed or tapped.
 * Update handles the sounds and LateUpdate the layout. Both test hints through Offered, so one
 * that takes no room makes no sound either.
 */
#include "content/ui/hint_row.h"

#include "content/ui/interface.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/touch_controls.h"
#include "engine/ui/widgets.h"
#include "player/input/input_manager_script.h"

namespace zv {
namespace {

constexpr float kGlyphGap = 12;
constexpr float kHintGap = 38;
constexpr float kMargin = 30;
/// The bottom corners may hold a card of their own (her heart monitor is 330 wide), which a long row stays clear of.
constexpr float kCornerCard = 340;

/// A hint without a text, or whose caption has been hidden, takes no room and offers nothing.
bool Offered(const HintRow::Hint& hint) {
    return !hint.Caption->Text.empty() && hint.Caption->GetNode().IsActiveSelf();
}

// The gap after the hint is counted in, so widths can simply be added up; LateUpdate takes the
// last gap off again.
float WidthOf(const HintRow::Hint& hint) {
    if (!Offered(hint)) return 0;
    return hint.Glyph->Size.x + kGlyphGap + hint.Caption->Extent().x + kHintGap;
}

const char* ClickOf(Control control, const InputManagerScript& taps) {
    switch (control) {
        case Control::A:
            return Input::Pressed(Button::A) ? "ui_accept" : nullptr;
        case Control::B:
            return Input::Pressed(Button::B) ? "ui_back" : nullptr;
        case Control::X:
            return Input::Pressed(Button::X) ? "ui_page" : nullptr;
        case Control::Y:
            return Input::Pressed(Button::Y) ? "ui_page" : nullptr;
        case Control::UpDown:
            return taps.TappedUp || taps.TappedDown ? "ui_move" : nullptr;
        case Control::LeftRight:
            return taps.TappedLeft || taps.TappedRight ? "ui_move" : nullptr;
        default:
            return nullptr;
    }
}

bool InView(const Node& row) {
    // One disabled or faded panel among the row's ancestors is enough to silence it.
    for (const Node* node = &row; node; node = node->Parent()) {
        const Ref<Panel> panel = node->Get<Panel>();
        if (panel && (!panel->IsEnabled() || panel->Alpha() < kDimmed)) return false;
    }
    // A row whose centre is past the top or bottom edge is silent too, though its panels are
    // enabled.
    return std::abs(row.Position().y) < Canvas::kHeight / 2 * Canvas::kMetresPerUnit;
}

}  // namespace

void HintRow::Update() {
    const InputManagerScript& taps = InterfaceOf(GetScene()).InputManager;
    for (const Hint& hint : Hints) {
        const char* click = Offered(hint) ? ClickOf(hint.Input, taps) : nullptr;
        if (click && InView(GetNode())) PlaySound(click);
    }
}

void HintRow::LateUpdate() {
    // Starting at minus one gap cancels the one after the last hint, and leaves the sum negative
    // when nothing is offered. Widths of 206 and 186 give 354, and a plate of 414.
    float width = -kHintGap;
    for (const Hint& hint : Hints) width += WidthOf(hint);
    Plate->SetEnabled(width > 0);
    if (width <= 0) return;
    Plate->Size.x = width + 2 * kMargin;

    const float room = Canvas::Width() - 2 * (TouchControls::InUse() ? TouchControls::kColumnWidth : kCornerCard);
    // A short row is never enlarged, and a long one shrinks to half size at the least.
    GetNode().SetLocalScale(Clamp(room / Plate->Size.x, 0.5f, 1));

    float x = -width / 2;
    for (const Hint& hint : Hints) {
        hint.Glyph->GetNode().SetLocalX(x + hint.Glyph->Size.x / 2);
        hint.Caption->GetNode().SetLocalX(x + hint.Glyph->Size.x + kGlyphGap);
        // A hint that is not offered adds 0, so the next one takes its place.
        x += WidthOf(hint);
    }
}

}  // namespace zv
