// Monday before class: Ravoza and Rinaka on the forecourt by the west fountain, overheard from behind a bush.

#include <string>
#include <vector>

#include "content/day/school_day.h"
#include "content/events/events.h"
#include "content/talk/spy_spot.h"
#include "engine/scene/scene.h"
#include "player/zelvire/zelvire_rig.h"
#include "school/time/portal_script.h"
#include "social/events/rival_morning_event_manager_script.h"
#include "social/listening/spy_script.h"
#include "social/subtitles/speaker.h"

namespace zv {
namespace {

// Each line has read out before the next; the last ends before their clips of the talk do.
constexpr TimedLine kMorningTalk[] = {
    {Speaker::Girl, 0.5f, "Ravoza! You left your front door unlocked again. I locked it for you."},
    {Speaker::Ravoza, 6, "Did I? Sorry, Rinaka. I was reading on the way out."},
    {Speaker::Girl, 10.5f, "You're always reading. One day you'll walk straight into the river."},
    {Speaker::Ravoza, 16, "That only happened once. And it was a very shallow river."},
    {Speaker::Girl, 21, "Honestly. Did you at least eat breakfast this morning?"},
    {Speaker::Ravoza, 25.5f, "I had some toast. Well... half of some toast."},
    {Speaker::Girl, 29.5f, "Half. Of course. Then don't buy anything at lunch. I made you a lunch box."},
    {Speaker::Ravoza, 35.5f, "Again? You really don't have to do that every day."},
    {Speaker::Girl, 40, "Somebody has to, or you'd live on bread rolls from the vending machine."},
    {Speaker::Ravoza, 45.5f, "They're very good bread rolls, though."},
    {Speaker::Girl, 49.5f, "Meet me on the roof when the lunch bell rings. Don't make me come and find you."},
    {Speaker::Ravoza, 55.5f, "On the roof. At lunch. I'll remember. Probably."},
    {Speaker::Girl, 60, "You'd better. And tie your shoelace before you trip over it."},
    {Speaker::Ravoza, 65, "Yes, yes. Thank you, Rinaka."},
};

// As long as their clips of the talk.
constexpr float kTalkSeconds = 69;

// Past the line where students put their phones away, beside the west fountain; each stands half a metre from the
// middle.
const Vec3 kTalkMiddle{-10, 0, -43.6f};
constexpr float kHalfApart = 0.5f;
// Against the building, side-on to both of them, out of their eyes, and near enough to hear every word.
const Vec3 kSpyOffset{0, 0, 3.4f};
constexpr float kHeads = 1;

Node& Stand(SchoolDay& day, std::string_view name, const Vec3& at, float yaw) {
    return day.GetScene().NewNode(name).SetPosition(at).SetRotation(Euler(0, yaw, 0));
}

}  // namespace

void AddMorningTalk(SchoolDay& day) {
    auto& talk = day.Add<RivalMorningEventManagerScript>("MorningTalk");
    talk.Location = {nullptr, Stand(day, "MorningTalkRavoza", kTalkMiddle - kRight * kHalfApart, 90),
                     Stand(day, "MorningTalkRinaka", kTalkMiddle + kRight * kHalfApart, -90)};
    talk.Epicenter = Stand(day, "MorningTalkEpicenter", kTalkMiddle, 0);

    ListLines(kMorningTalk, talk.SpeechText, talk.SpeechTime);
    talk.SpeechClip = Talk(kMorningTalk, kTalkSeconds);

    talk.Spy = AddSpySpot(day, "MorningSpySpot", kTalkMiddle + kSpyOffset, kTalkMiddle + kUp * kHeads);
    WireEvent(day, talk);
    day.Later([&day, &talk] {
        talk.AlarmDisc = Facet<ZelvireRig>(day.The<ZelvireScript>()).AlarmDisc;
        day.The<PortalScript>().MorningEvents.Add(talk);
    });
}

}  // namespace zv
