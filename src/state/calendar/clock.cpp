/*
 * Carries elapsed time upwards, from seconds through minutes and hours to weekdays and weeks.
 * Clock wraps at midnight without reporting it, so DateAndTime watches the hour to move its day
 * on.
 */
#include "state/calendar/clock.h"

#include <algorithm>

namespace zv::calendar {
namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kDaysPerWeek = 7;
constexpr int kHoursPerBand = 3;
constexpr std::string_view kTimeOfDayStrings[] = {"Midnight", "Early Morning", "Morning", "Late Morning",
                                                  "Noon",     "Afternoon",     "Evening", "Night"};

}  // namespace

TimeOfDay Clock::GetTimeOfDay() const {
    // Whole division picks the band: hour 14 gives 14 / 3 = 4, Noon. The clamp keeps an hour
    // outside 0 to 23 from indexing past the names.
    return std::clamp(static_cast<TimeOfDay>(hours_ / kHoursPerBand), TimeOfDay::Midnight, TimeOfDay::Night);
}

std::string_view Clock::TimeOfDayString() const {
    return kTimeOfDayStrings[static_cast<int>(GetTimeOfDay())];
}

void Clock::IncrementHour() {
    hours_ = (hours_ + 1) % 24;
}

void Clock::IncrementMinute() {
    minutes_ = (minutes_ + 1) % 60;
    if (minutes_ == 0) IncrementHour();
}

void Clock::IncrementSecond() {
    seconds_ = (seconds_ + 1) % 60;
    if (seconds_ == 0) IncrementMinute();
}

void Clock::Tick(float dt) {
    // The fraction stays for the next call: 0.75 plus a dt of 1.5 is 2.25, so two seconds pass and
    // 0.25 is kept.
    for (current_second_ += dt; current_second_ >= 1; current_second_ -= 1) IncrementSecond();
}

int DateAndTime::TotalSeconds() const {
    return (Week * kDaysPerWeek + static_cast<int>(Weekday)) * kSecondsPerDay + Clock.TotalSeconds();
}

void DateAndTime::IncrementWeekday() {
    Weekday = static_cast<DayOfWeek>((static_cast<int>(Weekday) + 1) % kDaysPerWeek);
    if (Weekday == DayOfWeek::Sunday) IncrementWeek();
}

void DateAndTime::Tick(float dt) {
    const int hours_before = Clock.Hours24();
    Clock.Tick(dt);
    // An hour lower than before means midnight was passed, so one call moves the day on by at most
    // one.
    if (Clock.Hours24() < hours_before) IncrementWeekday();
}

float Timer::Progress() const {
    return std::clamp(current_seconds_ / target_seconds_, 0.0f, 1.0f);
}

}  // namespace zv::calendar
