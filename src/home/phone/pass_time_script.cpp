/*
 * Edits a clock time digit by digit, holding it between the time at opening and 17:59.
 * GetCurrentTime has to run at each opening, because it sets the lower limit; Update then picks a
 * digit and steps it.
 */
#include "home/phone/pass_time_script.h"

#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/input/input_manager_script.h"
#include "school/time/clock_script.h"

namespace zv {

void PassTimeScript::GetCurrentTime() {
    Digits = MinimumDigits = {Clock->Hour, Clock->Minute / 10, Clock->Minute % 10};
    // A step of 0 changes no digit but fills the label and TargetTime.
    UpdateTime(0);
    UpdateHighlightPosition();
}

void PassTimeScript::UpdateTime(int increment) {
    constexpr int kLastHour = 17;
    auto& [hour, tens, units] = Digits;
    const ClockDigits& now = MinimumDigits;
    // A digit that the present time bounds falls back to it; a free one wraps round.
    const auto step = [&](int& digit, bool bounded, int lowest, int highest) {
        digit += increment;
        // With 13:47 as the limit, tens at 5 stepped up fall back to 4 during hour 13, but wrap to
        // 0 during hour 14.
        digit = !bounded ? WrapCursor(digit, 0, highest) : digit < lowest || digit > highest ? lowest : digit;
    };
    if (Selected == kHour) hour = std::max(std::min(hour + increment, kLastHour), now.Hour);
    if (Selected == kTens) step(tens, hour == now.Hour, now.Tens, 5);
    if (Selected == kUnits) step(units, hour == now.Hour && tens == now.Tens, now.Units, 9);
    // A lower hour can leave the later digits too early: with that limit, 14:05 stepped down an
    // hour would be 13:05 and is raised to 13:47.
    if (hour == now.Hour) tens = std::max(tens, now.Tens);
    if (hour == now.Hour && tens == now.Tens) units = std::max(units, now.Units);

    TimeDisplay->Text =
        fmt::format("{:02}:{}{} {}", hour > 12 ? hour - 12 : hour, tens, units, hour < 12 ? "AM" : "PM");
    TargetTime = hour * 60 + tens * 10 + units;
}

void PassTimeScript::UpdateHighlightPosition() {
    Highlight->SetLocalX(Selected == kHour ? -130 : Selected == kTens ? -40 : 15);
}

void PassTimeScript::Update() {
    if (InputManager->StepHorizontal(Selected, kHour, kUnits)) UpdateHighlightPosition();
    if (InputManager->TappedUp) UpdateTime(1);
    if (InputManager->TappedDown) UpdateTime(-1);
}

}  // namespace zv
