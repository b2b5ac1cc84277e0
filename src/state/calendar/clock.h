#pragma once

#include <string_view>

#include "state/enums.h"

// Plain records of time. The running school day keeps its own in `ClockScript`.
namespace zv::calendar {

/// Bands of three hours.
enum class TimeOfDay { Midnight, EarlyMorning, Morning, LateMorning, Noon, Afternoon, Evening, Night };

/// A time of day that wraps at midnight.
class Clock {
public:
    Clock() = default;
    Clock(int hours, int minutes, int seconds, float current_second = 0)
        : hours_(hours), minutes_(minutes), seconds_(seconds), current_second_(current_second) {}

    int Hours24() const { return hours_; }
    int Hours12() const { return hours_ % 12 == 0 ? 12 : hours_ % 12; }
    int Minutes() const { return minutes_; }
    int Seconds() const { return seconds_; }
    /// The fraction of the running second.
    float CurrentSecond() const { return current_second_; }
    int TotalSeconds() const { return hours_ * 3600 + minutes_ * 60 + seconds_; }
    float PreciseTotalSeconds() const { return static_cast<float>(TotalSeconds()) + current_second_; }
    bool IsAM() const { return hours_ < 12; }
    TimeOfDay GetTimeOfDay() const;
    std::string_view TimeOfDayString() const;

    bool IsBefore(const Clock& other) const { return TotalSeconds() < other.TotalSeconds(); }
    bool IsAfter(const Clock& other) const { return TotalSeconds() > other.TotalSeconds(); }

    void IncrementHour();
    void IncrementMinute();
    void IncrementSecond();
    void Tick(float dt);

private:
    int hours_ = 0;
    int minutes_ = 0;
    int seconds_ = 0;
    float current_second_ = 0;
};

struct DateAndTime {
    int Week = 0;
    DayOfWeek Weekday{};
    calendar::Clock Clock;

    int TotalSeconds() const;
    void IncrementWeek() { ++Week; }
    void IncrementWeekday();
    void Tick(float dt);
};

/// Counts up to a positive target.
class Timer {
public:
    explicit Timer(float target_seconds) : target_seconds_(target_seconds) {}

    float CurrentSeconds() const { return current_seconds_; }
    float TargetSeconds() const { return target_seconds_; }
    bool IsDone() const { return current_seconds_ >= target_seconds_; }
    float Progress() const;

    void Reset() { current_seconds_ = 0; }
    /// Keeps the overshoot, for a timer that repeats.
    void SubtractTarget() { current_seconds_ -= target_seconds_; }
    void Tick(float dt) { current_seconds_ += dt; }

private:
    float current_seconds_ = 0;
    float target_seconds_;
};

}  // namespace zv::calendar
