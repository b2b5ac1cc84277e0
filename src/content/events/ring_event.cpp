/*
 * Adds the stolen-ring event to the school day: its script receives the table's spot, two
 * animations and one complaint, which serves both as text and as spoken clip, and the student
 * manager is then given the event.
 */
#include "content/day/school_day.h"
#include "content/events/events.h"
#include "school/manager/student_manager_script.h"
#include "social/events/ring_event_script.h"
#include "social/subtitles/speaker.h"

namespace zv {
namespace {

constexpr const char* kComplaint =
    "My ring...? It was right here on the table! Grandmother's ring... Somebody took it! Who would do that?";

}  // namespace

void AddRingEvent(SchoolDay& day) {
    auto& event = day.Add<RingEventScript>("RingEvent");
    WireEvent(day, event);
    event.RingTable = day.World.Place("RingTableSpot");
    event.EventSpeech = {kComplaint};
    event.EventClip = {Speech(Speaker::Girl, kComplaint)};
    event.EventAnim = {"f02_ringOff_00", "f02_ringGone_00"};
    day.The<StudentManagerScript>().RingEvent = event;
}

}  // namespace zv
