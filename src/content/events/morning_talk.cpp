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

struct TimedLine {
    Speaker Voice;
    const char* Text;
    /// Seconds after the talk starts.
    float Time;
};

// Each line has read out before the next; the last ends before their clips of the talk do.
constexpr TimedLine kMorningTalk[] = {
    {Speaker::Girl, "Ravoza! You left your front door unlocked again. I locked it for you.", 0.5f},
    {Speaker::Ravoza, "Did I? Sorry, Rinaka. I was reading on the way out.", 6},
    {Speaker::Girl, "You're always reading. One day you'll walk straight into the river.", 10.5f},
    {Speaker::Ravoza, "That only happened once. And it was a very shallow river.", 16},
    {Speaker::Girl, "Honestly. Did you at least eat breakfast this morning?", 21},
    {Speaker::Ravoza, "I had some toast. Well... half of some toast.", 25.5f},
    {Speaker::Girl, "Half. Of course. Then don't buy anything at lunch. I made you a lunch box.", 29.5f},
    {Speaker::Ravoza, "Again? You really don't have to do that every day.", 35.5f},
    {Speaker::Girl, "Somebody has to, or you'd live on bread rolls from the vending machine.", 40},
    {Speaker::Ravoza, "They're very good bread rolls, though.", 45.5f},
    {Speaker::Girl, "Meet me on the roof when the lunch bell rings. Don't make me come and find you.", 49.5f},
    {Speaker::Ravoza, "On the roof. At lunch. I'll remember. Probably.", 55.5f},
    {Speaker::Girl, "You'd better. And tie your shoelace before you trip over it.", 60},
    {Speaker::Ravoza, "Yes, yes. Thank you, Rinaka.", 65},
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

    std::vector<SpokenLine> voices;
    for (const TimedLine& line : kMorningTalk) {
        talk.SpeechText.Add(line.Text);
        talk.SpeechTime.Add(line.Time);
        voices.push_back({.Voice = std::string(VoiceOf(line.Voice)), .Line = line.Text, .At = line.Time});
    }
    talk.SpeechClip = AudioClip::Dialogue(std::move(voices), kTalkSeconds);

    talk.Spy = AddSpySpot(day, "MorningSpySpot", kTalkMiddle + kSpyOffset, kTalkMiddle + kUp * kHeads);
    WireEvent(day, talk);
    day.Later([&day, &talk] {
        talk.AlarmDisc = Facet<ZelvireRig>(day.The<ZelvireScript>()).AlarmDisc;
        day.The<PortalScript>().MorningEvents.Add(talk);
    });
}

}  // namespace zv
