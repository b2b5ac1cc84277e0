/*
 * Places a moment before, within or after an event that lasts a span of hours, a three-hour band,
 * a day or a week. The three public questions share one private Compare that subclasses supply,
 * and since its result is a strong ordering, exactly one of them is true for any moment. Weeks are
 * compared first, then weekdays, then the time of day, as far as the event is that precise.
 */
#pragma once

#include <compare>
#include <tuple>

#include "state/calendar/clock.h"

namespace zv::calendar {

enum class ScheduledEventTimeType { Specific, TimeOfDay, Day, Week };

/// When an event happens.
class IScheduledEventTime {
public:
    // Lets an event time of any kind be deleted through a pointer to this base.
    virtual ~IScheduledEventTime() = default;

    virtual ScheduledEventTimeType ScheduleType() const = 0;
    bool OccurringNow(const DateAndTime& now) const { return Compare(now) == 0; }
    // Compare takes `now` as its left side, so "less" means that the event is still to come.
    bool OccursInTheFuture(const DateAndTime& now) const { return Compare(now) < 0; }
    bool OccurredInThePast(const DateAndTime& now) const { return Compare(now) > 0; }

private:
    /// Whether `now` lies before, within or after the event.
    virtual std::strong_ordering Compare(const DateAndTime& now) const = 0;
};

/// From a start up to, but not including, an end on one day.
class SpecificEventTime : public IScheduledEventTime {
public:
    SpecificEventTime(int week, DayOfWeek weekday, Clock start, Clock end)
        : day_(week, weekday), start_(start), end_(end) {}
    ScheduledEventTimeType ScheduleType() const override { return ScheduledEventTimeType::Specific; }

private:
    std::strong_ordering Compare(const DateAndTime& now) const override {
        // A different day settles the matter before the clock is read: Tuesday 08:00 is after a
        // Monday event that starts at 09:00.
        if (const auto by_day = std::tuple(now.Week, now.Weekday) <=> day_; by_day != 0) return by_day;
        if (now.Clock.IsBefore(start_)) return std::strong_ordering::less;
        // With 09:00 to 10:00, 09:59:59 is within and 10:00:00 is after. An end at or before the
        // start leaves no moment within.
        return now.Clock.IsBefore(end_) ? std::strong_ordering::equal : std::strong_ordering::greater;
    }

    std::tuple<int, DayOfWeek> day_;
    Clock start_;
    Clock end_;
};

class TimeOfDayEventTime : public IScheduledEventTime {
public:
    TimeOfDayEventTime(int week, DayOfWeek weekday, TimeOfDay band) : when_(week, weekday, band) {}
    ScheduledEventTimeType ScheduleType() const override { return ScheduledEventTimeType::TimeOfDay; }

private:
    std::strong_ordering Compare(const DateAndTime& now) const override {
        // Bands order as the enum lists them, which is their order in the day. Morning, band 2,
        // holds 06:00:00 to 08:59:59.
        return std::tuple(now.Week, now.Weekday, now.Clock.GetTimeOfDay()) <=> when_;
    }

    std::tuple<int, DayOfWeek, TimeOfDay> when_;
};

class DayEventTime : public IScheduledEventTime {
public:
    DayEventTime(int week, DayOfWeek weekday) : day_(week, weekday) {}
    ScheduledEventTimeType ScheduleType() const override { return ScheduledEventTimeType::Day; }

private:
    std::strong_ordering Compare(const DateAndTime& now) const override {
        // The clock is left out, so the event lasts from midnight to midnight.
        return std::tuple(now.Week, now.Weekday) <=> day_;
    }

    std::tuple<int, DayOfWeek> day_;
};

class WeekEventTime : public IScheduledEventTime {
public:
    explicit WeekEventTime(int week) : week_(week) {}
    ScheduledEventTimeType ScheduleType() const override { return ScheduledEventTimeType::Week; }

private:
    std::strong_ordering Compare(const DateAndTime& now) const override { return now.Week <=> week_; }

    int week_;
};

}  // namespace zv::calendar
