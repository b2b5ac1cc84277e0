#include "content/events/events.h"

#include "content/day/school_day.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/manager/student_manager_script.h"
#include "school/time/clock_script.h"
#include "social/events/event_script.h"
#include "social/subtitles/subtitle_script.h"

namespace zv {

void AddEvents(SchoolDay& day) {
    AddPhoneEvent(day);
    AddPhoneAlarm(day);
    AddMorningTalk(day);
    AddLunchConversation(day);
    AddRingEvent(day);
    AddOfferOfHelp(day);
    AddCounselorCutscene(day);
    AddRinakaLunch(day);
    AddPoolEvent(day);
    AddCookingEvent(day);
    AddLunchBoxEvent(day);
    AddToiletEvent(day);
    AddBatheEvent(day);
    AddEventShells(day);
}

void WireEvent(SchoolDay& day, EventScript& event) {
    day.Link(event.StudentManager, event.Zelvire, event.Clock);
    AddEventSubtitle(day, event.GetNode(), event.EventSubtitle);
}

void AddEventSubtitle(SchoolDay& day, const Node& owner, Ref<Label>& subtitle) {
    day.Later([&day, &owner, &subtitle] {
        // A copy of the school's own event subtitle, on top of it: only the talk within earshot shows.
        const Label& shared = *day.The<SubtitleScript>().EventSubtitle;
        Node& copy = Instantiate(shared.GetNode(), *shared.GetNode().Parent());
        copy.SetName(owner.Name() + "Subtitle");
        copy.SetLocalScale(0.0f);
        subtitle = copy.Get<Label>();
    });
}

}  // namespace zv
