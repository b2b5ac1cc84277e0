/*
 * Scrolls two lists of challenges and enlarges the centred one on request. Each icon watches its
 * own position and, when centred, lends its picture to the shared LargeIcon that ChallengeScript
 * fades in and out. B closes an enlarged view first; otherwise it starts the swap that gives
 * control back to the calendar.
 */
#include "home/road/challenge_script.h"

#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "home/road/calendar_script.h"
#include "player/input/input_manager_script.h"
#include "state/globals/game_globals.h"

namespace zv {
namespace {

constexpr float kQuickFade = 10;
constexpr float kIconSpacing = 250;
constexpr float kFirstIconX = 500;
constexpr float kLastViewableX = -2375;

}  // namespace

// To be called each frame until it returns true; the second panel waits until the first is fully
// gone.
bool SwapPanels(Panel& leaving, Panel& coming) {
    if (leaving.Alpha() <= 0) return coming.FadeTo(1);
    leaving.FadeTo(0);
    return false;
}

void ChallengeScript::ResetPanel() {
    ShowList();
    LargeIcon->SetAlpha(0);
    Shadow->SetAlpha(0);
}

void ChallengeScript::Update() {
    if (Viewing) {
        LargeIcon->FadeTo(1, kQuickFade);
    } else if (!Switch) {
        if (InputManager->StepVertical(List, 0, 1)) ShowList();
        Scroll();
        LargeIcon->FadeTo(0, kQuickFade);
    }
    Shadow->SetAlpha(0.75f * LargeIcon->Alpha());

    if (Input::Pressed(Button::A) && !Switch && List == 1 && ChallengeList[List]->LocalPosition().x > kLastViewableX) {
        Viewing = true;
    }
    if (Input::Pressed(Button::B)) {
        // Reads Viewing before the next line clears it, so one press does not both close the view
        // and leave.
        if (!Viewing) Switch = true;
        Viewing = false;
    }
    if (Switch && SwapPanels(*ChallengePanel, *CalendarPanel)) {
        Calendar->SetEnabled(true);
        SetEnabled(false);
        Switch = false;
    }
}

void ChallengeScript::ShowList() {
    Arrows->SetLocalY(List == 1 ? -300 : 200);
    ViewButton->SetActive(List == 1);
    Panels[List]->SetAlpha(1);
    Panels[1 - List]->SetAlpha(0.5f);
}

void ChallengeScript::Scroll() {
    const float step = 1000 * Time::Delta();
    float x = ChallengeList[List]->LocalPosition().x - 10 * Input::Value(Axis::Horizontal);
    if (InputManager->DPadRight || Input::Held(Key::Right)) x -= step;
    if (InputManager->DPadLeft || Input::Held(Key::Left)) x += step;
    // Ten challenges give a range from 500 down to -1750: nine steps of 250, one for each icon
    // after the first.
    ChallengeList[List]->SetLocalX(Clamp(x, (Challenges[List] - 3) * -kIconSpacing, kFirstIconX));
}

void ChallengeIconScript::Start() {
    love_sick_ = GameGlobals::LoveSick;
}

void ChallengeIconScript::Update() {
    const bool centred = std::abs(GetNode().Position().x) < 0.125f;
    // An icon without a picture leaves the previous one in place.
    if (centred && Icon) LargeIcon->Texture = Icon->Texture;
    Approach(Dark, centred ? 0 : 1, kQuickFade);
    IconFrame->Tint = NameFrame->Tint = Name->Tint = !love_sick_ ? kWhite.Shaded(Dark) : centred ? kWhite : kRed;
}

}  // namespace zv
