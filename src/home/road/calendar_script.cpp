/*
 * Moves the week on by a day and then waits for a choice, paced by one Timer: the day turns after
 * one second and buttons count after two. A and B both start a fade to black that ends in Leave,
 * where Reset tells them apart. Y swaps panels and hands control to ChallengeScript, by enabling
 * it and disabling this script, until that one hands it back. Love-sick mode is applied first in
 * Start, since it changes the atmosphere and colours shown later.
 */
#include "home/road/calendar_script.h"

#include <fmt/core.h>
#include "engine/audio/audio_source.h"
#include "engine/render/image_effects.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "home/road/challenge_script.h"
#include "home/road/love_sick.h"
#include "home/road/road.h"
#include "state/globals/date_globals.h"
#include "state/globals/game_globals.h"
#include "state/globals/globals.h"
#include "state/globals/home_globals.h"
#include "state/globals/school_globals.h"

namespace zv {
namespace {

constexpr float kDayTurnsAt = 1;
constexpr float kInputAt = 2;
constexpr float kButtonsHiddenY = -610;
constexpr float kButtonsShownY = -500;

int Weekday() {
    return static_cast<int>(DayOfWeek(DateGlobals::Weekday));
}

float HighlightX() {
    // Weekday 1 gives -400, 3 gives 0 and 5 gives 400.
    return 200 * Weekday() - 600;
}

float NextLowerAtmosphere(float atmosphere) {
    for (const float step : {0.8f, 0.6f, 0.5f, 0.4f, 0.2f}) {
        // The comparison is strict, so a value already on a step moves to the next: 0.8 becomes
        // 0.6, and 0.2 becomes 0.
        if (atmosphere > step) return step;
    }
    return 0;
}

}  // namespace

void CalendarScript::LoveSickCheck() {
    if (!GameGlobals::LoveSick) return;
    SchoolGlobals::SchoolAtmosphereSet = true;
    SchoolGlobals::SchoolAtmosphere = 0;
    LoveSick = true;
    BlackenBackground(GetScene());
    // The day's marker turns white instead, as a centred challenge does, or it would vanish on the red days.
    const auto marks_the_day = [this](const Widget& widget) { return widget.GetNode().IsWithin(*Highlight); };
    TurnWidgetsRed(GetScene(), marks_the_day);
    for (Widget* widget : GetScene().FindAll<Widget>(Search::All)) {
        if (marks_the_day(*widget)) widget->SetRgb(kWhite);
    }
    for (Label* label : GetScene().FindAll<Label>()) {
        if (label->Text == "?") label->SetRgb(kRed);
    }
    Darkness->Tint = kBlack;
    AtmosphereLabel->SetEnabled(false);
    Cloud->SetEnabled(false);
    Sun->SetEnabled(false);
}

void CalendarScript::Start() {
    LoveSickCheck();
    if (Weekday() > static_cast<int>(DayOfWeek::Thursday)) Globals::DeleteAll();
    SetDefaultAtmosphere();
    ShowAtmosphere();

    Continue->SetLocalY(kButtonsHiddenY);
    Challenge->ResetPanel();
    ChallengePanel->SetAlpha(0);
    CalendarPanel->SetAlpha(1);
    Darkness->SetAlpha(1);
    // Timer and the fades need running time, whatever scale the previous scene left.
    Time::SetScale(1);
    Highlight->SetLocalX(HighlightX());
}

void CalendarScript::ShowAtmosphere() {
    const float atmosphere = SchoolGlobals::SchoolAtmosphere;
    // An atmosphere of 0.8, for example, shows "80%", with a gloom of 0.2 and a vignette intensity
    // of 1.
    const float gloom = 1 - atmosphere;
    Sun->SetAlpha(atmosphere);
    Cloud->SetAlpha(gloom);
    AtmosphereLabel->Text = fmt::format("{}%", std::lround(atmosphere * 100));
    GrayscaleEffect->Desaturation = gloom;
    Vignette->Blur = gloom;
    Vignette->Intensity = 5 * gloom;
    Vignette->ChromaticAberration = gloom;
}

void CalendarScript::Update() {
    Timer += Time::Delta();
    if (FadeOut) {
        Continue->EaseLocalY(kButtonsHiddenY);
        if (Darkness->FadeTo(1)) Leave();
    } else {
        Darkness->FadeTo(0);
        if (Timer > kDayTurnsAt) TurnDay();
        if (Timer > kInputAt) {
            Continue->EaseLocalY(kButtonsShownY);
            // Buttons are ignored during a swap, so it cannot be overtaken by a fade-out.
            if (!Switch) ReadButtons();
        }
    }
    // Timer keeps its value while this script is disabled, so buttons work at once on return.
    if (Switch && SwapPanels(*CalendarPanel, *ChallengePanel)) {
        Challenge->SetEnabled(true);
        SetEnabled(false);
        Switch = false;
    }
    // Works in any phase. A day picked before the page has turned is still advanced by one.
    for (int day = 1; day <= 5; ++day) {
        if (Input::Pressed(DigitKey(day))) DateGlobals::Weekday = static_cast<DayOfWeek>(day);
    }
}

void CalendarScript::TurnDay() {
    // The first call advances the day; later calls just slide the marker towards it.
    if (Incremented) return Highlight->EaseLocalX(HighlightX());
    DateGlobals::Weekday = static_cast<DayOfWeek>(Weekday() + 1);
    Incremented = true;
    GetNode().Get<AudioSource>()->Play();
}

void CalendarScript::ReadButtons() {
    if (Input::Pressed(Button::A)) FadeOut = true;
    if (Input::Pressed(Button::Y)) Switch = true;
    if (Input::Pressed(Button::B)) FadeOut = Reset = true;
    if (Input::Pressed(Key::Z)) {
        SchoolGlobals::SchoolAtmosphere = NextLowerAtmosphere(SchoolGlobals::SchoolAtmosphere);
        Scenes::Reload();
    }
}

void CalendarScript::Leave() {
    if (Reset) {
        StartAfresh(LoveSick);
        return Scenes::Reload();
    }
    if (HomeGlobals::Night) HomeGlobals::Night = false;
    Scenes::Load("HomeScene");
}

}  // namespace zv
