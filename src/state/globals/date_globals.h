/*
 * Keeps the week number and the weekday in the store, the weekday as its number.
 */
#pragma once

#include "state/enums.h"
#include "state/globals/stored.h"

namespace zv {

#define ZV_DATE_KEYS(VALUE, EACH) \
    VALUE(int, Week)              \
    VALUE(DayOfWeek, Weekday)

/// The calendar.
struct DateGlobals {
    ZV_GLOBALS(ZV_DATE_KEYS)
};

}  // namespace zv
