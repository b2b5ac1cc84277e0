/*
 * Checks calendar arithmetic without a scene: the turn of the week, the bounds of an event and the
 * fading of a witness's memory.
 */
#include <gtest/gtest.h>

#include "state/calendar/event_time.h"
#include "state/entity.h"

namespace zv::calendar {
namespace {

TEST(CalendarTest, SaturdayMidnightStartsTheNextWeek) {
    DateAndTime now{1, DayOfWeek::Saturday, {23, 59, 58}};
    // Two seconds reach midnight and the other half second falls in week 2, which starts at 2 *
    // 604800 seconds. TotalSeconds leaves the fraction out.
    now.Tick(2.5f);
    EXPECT_EQ(now.TotalSeconds(), 2 * 604800);
    EXPECT_EQ(now.Clock.CurrentSecond(), 0.5f);
    EXPECT_EQ(now.Clock.Hours12(), 12);
    EXPECT_EQ(now.Clock.TimeOfDayString(), "Midnight");
}

TEST(CalendarTest, AnEventIncludesItsStartButNotItsEnd) {
    const SpecificEventTime lesson(2, DayOfWeek::Monday, {8, 0, 0}, {8, 30, 0});
    EXPECT_TRUE(lesson.OccursInTheFuture({1, DayOfWeek::Friday, {9, 0, 0}}));
    EXPECT_TRUE(lesson.OccurringNow({2, DayOfWeek::Monday, {8, 0, 0}}));
    // At 8:30:00 exactly the lesson already counts as past, so back-to-back events do not overlap.
    EXPECT_TRUE(lesson.OccurredInThePast({2, DayOfWeek::Monday, {8, 30, 0}}));

    const TimeOfDayEventTime lunch(2, DayOfWeek::Monday, TimeOfDay::Noon);
    EXPECT_TRUE(lunch.OccurringNow({2, DayOfWeek::Monday, {14, 59, 59}}));
    EXPECT_TRUE(lunch.OccurredInThePast({2, DayOfWeek::Tuesday, {}}));
}

TEST(CalendarTest, AWitnessForgets) {
    WitnessMemory memory;
    memory.Refresh(WitnessMemoryType::Corpse);
    memory.Tick(1799);
    EXPECT_TRUE(memory.Remembers(WitnessMemoryType::Corpse));
    EXPECT_FALSE(memory.Remembers(WitnessMemoryType::Blood));
    // The memory lasts 1800 seconds: still there after 1799, gone with the next one.
    memory.Tick(1);
    EXPECT_FALSE(memory.Remembers(WitnessMemoryType::Corpse));
}

}  // namespace
}  // namespace zv::calendar
