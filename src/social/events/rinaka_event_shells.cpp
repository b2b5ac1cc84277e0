/*
 * Gives these events their start and end: whatever the day, Start hides the subtitle and puts
 * props away, and on a day other than its own the event disables itself.
 */
#include "social/events/rinaka_event_shells.h"

#include "engine/scripting.h"
#include "engine/ui/label.h"
#include "state/globals/date_globals.h"

namespace zv {

void EventShellScript::EndEvent() {
    EventSubtitle->Text.clear();
    SetEnabled(false);
}

bool EventShellScript::KeepForToday(DayOfWeek day) {
    HideSubtitle();
    if (DateGlobals::Weekday == day) return true;
    SetEnabled(false);
    return false;
}

void RinakaMondayBeforeClassEventScript::Start() {
    HideSubtitle();
    Bentos[1]->SetActive(false);
    Bentos[2]->SetActive(false);
    KeepForToday(DayOfWeek::Monday);
}

void RinakaFridayBeforeClassEvent1Script::Start() {
    KeepForToday(EventDay);
    Voreze->SetActive(false);
}

}  // namespace zv
