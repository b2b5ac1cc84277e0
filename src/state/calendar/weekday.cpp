/*
 * Names a weekday from a table, and replaces a stored Sunday as it is read.
 */
#include "state/calendar/weekday.h"

#include "state/globals/date_globals.h"

namespace zv {

std::string WeekdayText(DayOfWeek day) {
    constexpr const char* kNames[] = {"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY"};
    const int index = static_cast<int>(day);
    // The table ends at Friday, so 6 takes the fallback, as does a negative number.
    return index >= 0 && index < std::ssize(kNames) ? kNames[index] : "SATURDAY";
}

DayOfWeek StoredSchoolDay() {
    if (DateGlobals::Weekday == DayOfWeek::Sunday) DateGlobals::Weekday = DayOfWeek::Monday;
    return DateGlobals::Weekday;
}

}  // namespace zv
