#pragma once

#include <string>

#include "state/enums.h"

namespace zv {

/// The day's name in capitals, as the clocks show it; any day past Friday reads "SATURDAY".
std::string WeekdayText(DayOfWeek day);

/// The stored day, for a scene that is on a school day. A fresh store holds Sunday, which the calendar moves on to
/// Monday before she is home or at school; a scene loaded without it takes Monday, and stores it.
DayOfWeek StoredSchoolDay();

}  // namespace zv
