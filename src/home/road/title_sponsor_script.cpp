/*
 * Slides the sponsor panel in and out and moves a highlight over its grid. The title menu sets and
 * clears Show; while it is off, the panel still eases away but reads no input.
 */
#include "home/road/title_sponsor_script.h"

#include "engine/platform/browser.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/input/input_manager_script.h"
#include "state/globals/game_globals.h"

namespace zv {
namespace {

constexpr float kAwayX = 1050;

}  // namespace

void TitleSponsorScript::Start() {
    GetNode().SetLocalX(kAwayX);
    UpdateHighlight();
    if (!GameGlobals::LoveSick) return;
    BlackSprite->Tint = kBlack;
    for (const auto& sprite : RedSprites) sprite->SetRgb(kRed);
    for (const auto& label : Labels) label->SetRgb(kRed);
}

void TitleSponsorScript::Update() {
    GetNode().EaseLocalX(Show ? 0 : kAwayX);
    if (!Show) return;
    if (InputManager->StepVertical(Row, 0, Rows - 1)) UpdateHighlight();
    if (InputManager->StepHorizontal(Column, 0, Columns - 1)) UpdateHighlight();
    // The check keeps A from opening anything for a sponsor without a website.
    if (Input::Pressed(Button::A) && SponsorHasWebsite(GetSponsorIndex()))
        OpenInBrowser(SponsorURLs[GetSponsorIndex()]);
}

void TitleSponsorScript::UpdateHighlight() {
    // Cells are 256 apart, so column 1 of row 0 is at (-128, 128).
    Highlight->SetLocalPosition({256 * Column - 384, 128 - 256 * Row, 0});
    SponsorName->Text = Sponsors[GetSponsorIndex()];
}

}  // namespace zv
