#pragma once

#include "school/student/student_enums.h"
#include "social/fwd.h"

namespace zv {

/// One kind of exchange, from the student's side.
struct Exchange {
    StudentInteractionType Interaction;
    /// Says the line and has its effect. A gesture that it leaves in `CurrentAnim` gives way to the idle at its end.
    void (*Begin)(TalkingScript&);
    /// When the timer has run out.
    void (*Finish)(TalkingScript&);
    /// Skipping it also cuts off the line.
    bool SkipClears = false;
};

/// Null for `Idle`.
const Exchange* ExchangeOf(StudentInteractionType interaction);

}  // namespace zv
