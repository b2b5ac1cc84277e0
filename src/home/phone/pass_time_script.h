#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/input/fwd.h"
#include "school/fwd.h"

namespace zv {

/// The phone's page for picking a later time of the school day. The phone reads its buttons.
class PassTimeScript : public Behaviour {
public:
    struct ClockDigits {
        int Hour = 0, Tens = 0, Units = 0;
    };
    enum Digit { kHour = 1, kTens, kUnits };

    WIRED(InputManagerScript, InputManager);
    WIRED(ClockScript, Clock);
    WIRED(Label, TimeDisplay);
    WIRED(Node, Highlight);

    ClockDigits Digits;
    /// The time at which the page opened.
    ClockDigits MinimumDigits;
    int Selected = kHour;
    /// In minutes since midnight.
    int TargetTime = 0;

    void GetCurrentTime();
    /// Changes the selected digit, keeping the time between now and 17:59.
    void UpdateTime(int increment);
    void UpdateHighlightPosition();

    void Update() override;
};

}  // namespace zv
