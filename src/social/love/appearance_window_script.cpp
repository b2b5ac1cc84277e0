/*
 * Lets the player tick looks for the suitor, row by row. A tick is stored at once, as a value in
 * StudentGlobals and as a check mark in DatingGlobals, from which Start shows the marks again. The
 * row kDone ends the choosing: it marks the suitor as customised and starts an interaction on the
 * player. Opening and closing set Show, and Update grows or shrinks the window to match.
 */
#include "social/love/appearance_window_script.h"

#include "engine/scripting.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_interaction_type.h"
#include "player/zelvire/zelvire_motion.h"
#include "state/globals/dating_globals.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace {

// Row 1 lies at 300 - 50 = 250, row 2 at 200.
constexpr float kTopY = 300, kRowHeight = 50;
constexpr float kWindowRate = 10;
constexpr float kAnswerSeconds = 3;

/// What a row stores when ticked (0 when unticked), and the row whose tick it clears, if any.
struct Option {
    void (*Store)(int value);
    int Ticked;
    int Excludes;
};

void StoreHair(int value) {
    StudentGlobals::CustomSuitorHair = value;
}
void StoreAccessory(int value) {
    StudentGlobals::CustomSuitorAccessory = value;
}
void StoreBlonde(int value) {
    StudentGlobals::CustomSuitorBlonde = value;
}
void StoreEyewear(int value) {
    StudentGlobals::CustomSuitorEyewear = value;
}
void StoreJewelry(int value) {
    StudentGlobals::CustomSuitorJewelry = value;
}
// Turns the number into a flag, so that tan fits the same signature as the other rows.
void StoreTan(int value) {
    StudentGlobals::CustomSuitorTan = value != 0;
}

/// By row, from 1.
constexpr Option kOptions[AppearanceWindowScript::kRows + 1] = {
    {},
    {StoreHair, 22, 2},
    {StoreHair, 21, 1},
    {StoreAccessory, 3, 4},
    {StoreAccessory, 1, 3},
    {StoreBlonde, 1, 0},
    {StoreEyewear, 6, 8},
    {StoreJewelry, 1, 0},
    {StoreEyewear, 7, 6},
    {StoreTan, 1, 0},
};

}  // namespace

void AppearanceWindowScript::Start() {
    Window->SetLocalScale(0);
    for (int row = 1; row <= kRows; ++row) Checks[row]->SetActive(DatingGlobals::GetSuitorCheck(row));
}

void AppearanceWindowScript::Update() {
    if (Show) {
        Window->SetLocalScale(Eased(Window->LocalScale(), kOne, kWindowRate));
        if (Ready) {
            if (InputManager->TappedUp) {
                // The step between kDone and the last row is spelled out, so the cursor can't stop
                // on anything between them; the ends are left to WrapCursor.
                Selected = Selected == kDone ? kRows : Selected - 1;
                UpdateHighlight();
            } else if (InputManager->TappedDown) {
                Selected = Selected == kRows ? kDone : Selected + 1;
                UpdateHighlight();
            }
            if (Input::Pressed(Button::A)) Choose();
        }
        // The A press that opened the window may still be held, so choosing waits until the button
        // is let go. As this comes after the Ready test, the release counts from the next frame.
        if (Input::Released(Button::A)) Ready = true;
    } else if (Window->IsActiveSelf()) {
        if (Window->LocalScale().x > 0.1f) {
            Window->SetLocalScale(Eased(Window->LocalScale(), kZero, kWindowRate));
        } else {
            Window->SetLocalScale(0);
            Window->SetActive(false);
        }
    }
}

void AppearanceWindowScript::Open() {
    PromptBar->Write({.A = "Select", .UpDown = "Change"});
    PromptBar->Show = true;
    Window->SetActive(true);
    Show = true;
}

void AppearanceWindowScript::UpdateHighlight() {
    Selected = WrapCursor(Selected, 1, kDone);
    Highlight->SetLocalY(kTopY - kRowHeight * Selected);
}

void AppearanceWindowScript::Exit() {
    Selected = 1;
    UpdateHighlight();
    PromptBar->Close();
    Show = false;
}

void AppearanceWindowScript::Choose() {
    if (Selected == kDone) return Finish();
    if (Selected >= 1 && Selected <= kRows) Toggle(Selected);
}

void AppearanceWindowScript::Toggle(int row) {
    const Option& option = kOptions[row];
    const bool ticked = Checks[row]->IsActiveSelf();
    option.Store(ticked ? 0 : option.Ticked);
    DatingGlobals::SetSuitorCheck(row, !ticked);
    Checks[row]->SetActive(!ticked);
    // Ticking row 1 over row 2 stores hair 22 and then only clears row 2's mark. Calling row 2's
    // Store with 0 would wipe the 22, since both write the same field.
    if (ticked || option.Excludes == 0) return;
    DatingGlobals::SetSuitorCheck(option.Excludes, false);
    Checks[option.Excludes]->SetActive(false);
}

void AppearanceWindowScript::Finish() {
    // Exit doesn't set this, though the values ticked so far stay stored after it.
    StudentGlobals::CustomSuitor = true;
    PromptBar->Close();
    Facet<ZelvireMotion>(Zelvire).Interaction = ZelvireInteractionType::ChangingAppearance;
    Facet<ZelvireMotion>(Zelvire).TalkTimer = kAnswerSeconds;
    // Makes the next opening wait for a released button again.
    Ready = false;
    Show = false;
}

}  // namespace zv
