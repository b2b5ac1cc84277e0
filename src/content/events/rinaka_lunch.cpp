// Monday lunch on the roof: Rinaka brings Ravoza the lunch she made for him, overheard from behind a bush.

#include "content/day/school_day.h"
#include "content/events/events.h"
#include "content/talk/spy_spot.h"
#include "crime/traps/poison_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_rig.h"
#include "school/audio/jukebox_script.h"
#include "school/student/student_ids.h"
#include "social/events/rinaka_monday_lunch_event_script.h"
#include "social/listening/spy_script.h"
#include "social/subtitles/speaker.h"

namespace zv {
namespace {

// Her musing at the bench, before she goes over to him.
const TimedLine kMusing{Speaker::Rival, 0,
                        "Two lunches again. It's not as if I made his on purpose. Making two was just easier."};
constexpr float kMusingSeconds = 5.8f;

// The talk, timed from its start; the box passes at 21.5 s and the first taste decides at 30 s.
const TimedLine kTalk[] = {
    {Speaker::Rival, 0.5f, "There you are. Honestly, you'd forget your own head."},
    {Speaker::Ravoza, 4, "Hi, Rinaka. I was just going to buy some bread."},
    {Speaker::Rival, 7.5f, "Bread again? That's all you ever have. No wonder you're so pale."},
    {Speaker::Ravoza, 11.5f, "It's cheap, and the queue is short if you're quick."},
    {Speaker::Rival, 14.5f, "Well, it just so happens I made too much this morning."},
    {Speaker::Rival, 18, "So... here. Take it before I change my mind."},
    {Speaker::Ravoza, 21.7f, "For me? Rinaka, you didn't have to do that."},
    {Speaker::Rival, 25, "D-don't get the wrong idea! It would have gone to waste, that's all."},
    {Speaker::Ravoza, 29, "Then I'd better not waste it. Thanks for the food!"},
    {Speaker::Rival, 32.5f, "Well? Don't just chew. Say something."},
};
constexpr float kTalkSeconds = 36.5f;

const TimedLine kUsualEnding[] = {
    {Speaker::Ravoza, 37.4f, "It's really good. Is this your mum's recipe?"},
    {Speaker::Rival, 41, "It's mine, thank you very much. I've been practising."},
    {Speaker::Ravoza, 44.5f, "Well, it tastes like home. I mean it."},
    {Speaker::Rival, 47.5f, "...Just eat it before it gets cold, silly."},
};
constexpr float kUsualEndingFrom = 37.15f, kUsualEndingSeconds = 13.5f;

// Timed from 41 s of the talk; the first is still the shared talk's last line.
const TimedLine kPoisonedEnding[] = {
    {Speaker::Rival, -8.5f, "Well? Don't just chew. Say something."},
    {Speaker::Ravoza, 0.3f, "It's... ugh. Something's not right with my stomach."},
    {Speaker::Rival, 4, "What? What do you mean? Are you all right?"},
    {Speaker::Ravoza, 7.5f, "Sorry, Rinaka... I have to go. Right now."},
    {Speaker::Rival, 10.5f, "Wait, Ravoza! ...It can't have been my cooking. Can it?"},
};
constexpr float kPoisonedEndingFrom = 41, kPoisonedEndingSeconds = 14;

// Places, from his seat on the roof's lunch bench, which faces +z.
const Vec3 kFirstPlace{-0.97f, 0, 0.6f}, kRavozasSpot{0, 0, 0.42f}, kRivalsSpot{-0.04f, 0, 1.02f};
const Vec3 kEpicentre{-0.02f, 0, 0.72f};
// Behind a bush on the deck, out of their eyes but within earshot.
const Vec3 kSpySpot{3.9f, 0, 2.5f};

void AddLines(RinakaMondayLunchEventScript& lunch) {
    lunch.SpeechText = {"", kMusing.Text};
    lunch.SpeechTime = {0, 0};
    ListLines(kTalk, lunch.SpeechText, lunch.SpeechTime);
    ListLines(kUsualEnding, lunch.SpeechText, lunch.SpeechTime);
    ListLines(kPoisonedEnding, lunch.SabotagedSpeechText, lunch.SabotagedSpeechTime);
    // The usual ending's clip starts at its first line; the poisoned ending's times are already its clip's.
    lunch.SpeechClip = {Speech(kMusing.Voice, kMusing.Text, kMusingSeconds), Talk(kTalk, kTalkSeconds),
                        Talk(kUsualEnding, kUsualEndingSeconds, kUsualEndingFrom),
                        Talk(kPoisonedEnding, kPoisonedEndingSeconds)};
}

Ref<Node> Mark(SchoolDay& day, const Node& seat, std::string_view name, const Vec3& offset, float yaw) {
    return day.GetScene()
        .NewNode(name)
        .SetPosition(seat.Position() + seat.Rotation() * offset)
        .SetRotation(seat.Rotation() * Euler(0, yaw, 0));
}

}  // namespace

void AddRinakaLunch(SchoolDay& day) {
    auto& lunch = day.Add<RinakaMondayLunchEventScript>("RinakaMondayLunchEvent");
    lunch.RivalID = kRinakaID;
    const Node& seat = day.World.Place("RavozaLunchSeat");
    Node& root = lunch.GetNode();
    root.SetPosition(seat.Position());
    lunch.Location = {Mark(day, seat, "RinakaLunchFirstPlace", kFirstPlace, 180),
                      Mark(day, seat, "RavozaLunchTalkSpot", kRavozasSpot, 0),
                      Mark(day, seat, "RinakaLunchTalkSpot", kRivalsSpot, 180)};
    for (const Ref<Node>& place : lunch.Location) place->SetParent(root);
    lunch.Epicenter = Mark(day, seat, "RinakaLunchEpicenter", kEpicentre, 0);
    lunch.Epicenter->SetParent(root);
    AddLines(lunch);

    const Vec3 epicentre = lunch.Epicenter->Position();
    lunch.Spy = AddSpySpot(day, "RinakaLunchSpySpot", seat.Position() + seat.Rotation() * kSpySpot, epicentre + kUp);
    WireEvent(day, lunch);
    day.Link(lunch.Jukebox);
    day.Later([&day, &lunch] {
        lunch.AlarmDisc = Facet<ZelvireRig>(day.The<ZelvireScript>()).AlarmDisc;
        const auto box = [&](const char* seat, int owner) {
            return day.World.Place(seat).Find(fmt::format("Bento_{}", owner))->Get<BentoScript>();
        };
        lunch.Bento = {nullptr, box("RavozaLunchSeat", kRavozaID), box("RinakaLunchSeat", kRinakaID)};
    });
}

}  // namespace zv
