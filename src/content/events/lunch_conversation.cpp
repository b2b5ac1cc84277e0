// Monday lunch on the roof: the rival confides in her best friend, a line each, beside the vending machine's
// corner. Walking in on them is an interruption.

#include <string>

#include "content/day/school_day.h"
#include "content/events/events.h"
#include "crime/witness/trespass_script.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "social/events/event_manager_script.h"
#include "social/listening/note_locker_script.h"
#include "social/subtitles/speaker.h"

namespace zv {
namespace {

struct Line {
    /// 1 the friend, 2 the rival.
    int Who;
    const char* Text;
    const char* Gesture;
};

using Event = EventManagerScript;

// The fourth names her family, and the seventh is what she has never told anyone.
constexpr Line kLunchTalk[] = {
    {1, "You were yawning all through maths. Did you sleep at all last night?", "f02_chatExplain_00"},
    {2, "Not much. It was loud at home again.", "f02_lookdown_00"},
    {1, "Your dad again?", "f02_chatShrug_00"},
    {2, "He lost his job last month. Now he's angry at everything, and everyone.", "f02_chatExplain_00"},
    {1, "Viveda, that isn't your fault. You know that, right?", "f02_chatPoint_00"},
    {2, "I know. I just stay out until he's asleep. It's easier that way.", "f02_chatShrug_00"},
    {2, "Please don't tell anyone. If people found out, it would only get worse at home.", "f02_gossip_00"},
    {1, "I won't say a word. But you can always stay at my place. Any night.", "f02_nod_02"},
    {2, "Thank you, Tovika. Really.", "f02_nod_01"},
    {1, "Now eat something. You can't get through the afternoon on a yawn.", "f02_chatLaugh_00"},
};

constexpr zv::Speaker kVoices[] = {Speaker::Girl, Speaker::Girl, Speaker::Rival};
// About two metres from either of them she is walking in on them.
constexpr float kIntrusionRadius = 2.5f;

}  // namespace

void AddLunchConversation(SchoolDay& day) {
    Node& first = day.World.Place("LunchTalkSpot", 0);
    Node& second = day.World.Place("LunchTalkSpot", 1);
    const Vec3 middle = (first.Position() + second.Position()) / 2.0f;
    auto& event = day.GetScene().NewNode("LunchConversation", middle).Add<Event>();
    event.EventLocation = {nullptr, first, second};

    // The arrays go by step, from 1.
    event.EventSpeech = {""};
    event.EventAnim = {""};
    event.EventClip = {AudioClip()};
    event.EventSpeaker = {0};
    for (const Line& line : kLunchTalk) {
        event.EventSpeech.Add(line.Text);
        event.EventAnim.Add(line.Gesture);
        event.EventClip.Add(Speech(kVoices[line.Who], line.Text));
        event.EventSpeaker.Add(line.Who);
    }

    Node& zone = event.GetNode().AddChild("LunchInterruptZone");
    zone.Add<TrespassScript>().Zone = zone.Add<SphereCollider>(kIntrusionRadius, kUp).AsZone();
    event.InterruptZone = zone;

    WireEvent(day, event);
    day.Link(event.NoteLocker);
}

}  // namespace zv
