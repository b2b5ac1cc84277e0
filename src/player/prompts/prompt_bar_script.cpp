/*
 * Fills the button hints and slides their bars in and out of view. Open and Close write the texts
 * and set Show; Update then eases the bar toward the matching height. The phone's bar shares the
 * same sliding but has its own track at the top.
 */
#include "player/prompts/prompt_bar_script.h"

#include "engine/scene/node.h"
#include "player/prompts/prompt_swap_script.h"

namespace zv {
namespace {

/// A bar's heights: in view, past which it counts as gone, and at rest.
struct Track {
    float Shown, Gone, Hidden;
};
constexpr Track kBottomTrack{-528.5f, -627, -628};
constexpr Track kTopTrack{530, 630, 631};

void Slide(Node& bar, Panel& panel, bool show, const Track& track) {
    // A bar that is already put away needs no work.
    if (!show && !panel.IsEnabled()) return;
    float y = EasedUnscaled(bar.LocalPosition().y, show ? track.Shown : track.Hidden);
    // Easing only nears Hidden, so past Gone the bar is snapped there and switched off. Absolute
    // values serve both tracks: -627.5 passes -627, as 630.5 passes 630.
    if (!show && std::abs(y) > std::abs(track.Gone)) {
        y = track.Hidden;
        panel.SetEnabled(false);
    }
    bar.SetLocalY(y);
}

}  // namespace

void PromptBarScript::ClearButtons() {
    for (const auto& label : Label) label->Text.clear();
    for (const auto& glyph : Button) glyph->SetEnabled(false);
}

void PromptBarScript::UpdateButtons() {
    if (Panel) Panel->SetEnabled(true);
    // A glyph shows only where its label has text.
    for (int slot = 0; slot < Label.Size(); ++slot) Button[slot]->SetEnabled(!Label[slot]->Text.empty());
}

void PromptBarScript::Write(const PromptTexts& texts) {
    int slot = 0;
    for (const std::string_view text : {texts.A, texts.B, texts.X, texts.Y, texts.UpDown, texts.LeftRight}) {
        Label[slot++]->Text = text;
    }
    for (const auto& glyph : Button) {
        const Ref<PromptSwapScript> swap = glyph->GetNode().Get<PromptSwapScript>();
        if (swap && !swap->StandInName.empty()) swap->StandIn({});
    }
    UpdateButtons();
}

void PromptBarScript::ShowKey(Slot slot, std::string keyboard) {
    Button[static_cast<int>(slot)]->GetNode().Get<PromptSwapScript>()->StandIn(std::move(keyboard));
}

void PromptBarScript::Open(const PromptTexts& texts) {
    Write(texts);
    Show = true;
}

void PromptBarScript::Close() {
    Write({});
    Show = false;
}

void PromptBarScript::OnCreate() {
    GetNode().SetLocalY(kBottomTrack.Gone);
    ClearButtons();
}

void PromptBarScript::Update() {
    Slide(GetNode(), *Panel, Show, kBottomTrack);
}

void PhonePromptBarScript::Start() {
    GetNode().SetLocalY(kTopTrack.Gone);
    Panel->SetEnabled(false);
}

void PhonePromptBarScript::Update() {
    Slide(GetNode(), *Panel, Show, kTopTrack);
}

}  // namespace zv
