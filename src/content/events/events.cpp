/*
 * Adds the week's events to the day and gives scripted talks subtitle labels of their own. Wiring
 * an event links its scripts at once, but its label is copied from the school's shared one in a
 * deferred step, and the copy then joins the one stack that these talks share.
 */
#include "content/events/events.h"

#include "content/day/school_day.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/manager/student_manager_script.h"
#include "school/time/clock_script.h"
#include "social/events/event_script.h"
#include "social/subtitles/subtitle_script.h"
#include "social/subtitles/subtitle_stack_script.h"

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

namespace {

// Room between two talks' subtitles, in canvas units.
constexpr float kStackGap = 12;

SubtitleStackScript& SubtitleStack(SchoolDay& day, const Label& shared) {
    // The first talk to get here makes the stack, and later ones find it again. After two talks it
    // holds the shared label, the first copy and the second, in that order.
    if (const Ref<SubtitleStackScript> stack = day.GetScene().FindFirst<SubtitleStackScript>(Search::All))
        return *stack;
    auto& stack = day.Add<SubtitleStackScript>("EventSubtitles");
    stack.BaseY = shared.GetNode().LocalPosition().y;
    stack.Gap = kStackGap;
    stack.Labels.Add(day.The<SubtitleScript>().EventSubtitle);
    return stack;
}

}  // namespace

void WireEvent(SchoolDay& day, EventScript& event) {
    day.Link(event.StudentManager, event.Zelvire, event.Clock);
    AddEventSubtitle(day, event.GetNode(), event.EventSubtitle);
}

void AddEventSubtitle(SchoolDay& day, const Node& owner, Ref<Label>& subtitle) {
    // The caller's label is still unset on return. Owner and subtitle are held by reference, so
    // both must stay in place until this runs.
    day.Later([&day, &owner, &subtitle] {
        // A copy of the school's own event subtitle, in its place: only the talks within earshot show, stacked.
        const Label& shared = *day.The<SubtitleScript>().EventSubtitle;
        Node& copy = Instantiate(shared.GetNode(), *shared.GetNode().Parent());
        copy.SetName(owner.Name() + "Subtitle");
        // Hidden by its scale, while the node's active state is left alone.
        copy.SetLocalScale(0.0f);
        subtitle = copy.Get<Label>();
        SubtitleStack(day, shared).Labels.Add(subtitle);
    });
}

}  // namespace zv
