// Monday's call before class: Viveda answers it at her hangout and takes it out below the terrace.

#include "content/day/school_day.h"
#include "content/events/events.h"
#include "content/props/paints.h"
#include "crime/cleaning/pouring.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "social/events/phone_event_script.h"
#include "social/subtitles/speaker.h"

namespace zv {
namespace {

// Out in the forecourt, below the terrace's pour spot, looking away from the school.
const Vec3 kTalkingSpot{5, 0, -32.85f};
constexpr float kTalkingYaw = 180;

// The call lasts longer than its last line, so that she can say goodbye.
constexpr float kCallSeconds = 42;

// Index 0 is the ring, which has no words; 1 she says as she answers.
constexpr const char* kLines[] = {
    "",
    "Hello? Mum? Hang on, I can't hear you over everyone. Let me find somewhere quiet.",
    "Okay, I can hear you now. What's wrong?",
    "The landlord came round again? I thought we had until the end of the month.",
    "Don't cry, Mum. It's fine. I took two more nights at the warehouse this week.",
    "Stacking shelves isn't that bad. The night manager lets me study on my break.",
    "I'm not tired. Well, a little. Don't tell Dad about the extra shifts, okay?",
    "Honestly, I hate money. Every argument we've ever had comes down to money.",
    "Sorry. I didn't mean to snap. I know you're doing your best.",
    "The bell's about to go. I'll call you at lunch. Love you, Mum. Bye.",
};
// Seconds into the call at which lines 2 to 9 show.
constexpr float kLineTimes[] = {0, 0, 0.5f, 5, 10, 15.5f, 21, 26.5f, 31.5f, 36};
static_assert(std::size(kLines) == std::size(kLineTimes));
static_assert(kLineTimes[PhoneEventScript::kLastCallLine] < kCallSeconds);

constexpr const char* kClips[] = {"f02_phoneAnswer_00", "f02_phoneAnswer_00", "f02_phoneCall_00"};

// A cord and a blossom bead, hanging along +z from where it is tied.
MeshPtr CharmMesh() {
    MeshBuilder b;
    b.Paint(paint::kInk).Cylinder({0, 0, 0}, {0, 0, 0.022f}, 0.0012f, 4);
    b.Paint(paint::kBlossom).Sphere({0, 0, 0.03f}, 0.008f, 6);
    b.Paint(paint::kGold).Sphere({0, 0, 0.041f}, 0.004f, 4);
    return b.Build("Phone Charm");
}

// Every flip phone carries one, so the rival's is there whoever she is.
void AddCharm(Node& phone) {
    Node& charm = phone.AddChild("PhoneCharm", {0, -0.02f, -0.036f});
    charm.Add<MeshRenderer>(CharmMesh());
    charm.Add<PhoneCharmScript>();
}

void FillScript(PhoneEventScript& event) {
    std::string call;
    for (int line = PhoneEventScript::kFirstCallLine; line <= PhoneEventScript::kLastCallLine; ++line)
        call += std::string(kLines[line]) + " ";
    event.EventClip = {AudioClip("phone_ringtone"), Speech(Speaker::Rival, kLines[1]),
                       Speech(Speaker::Rival, call, kCallSeconds)};
    for (const char* line : kLines) event.EventSpeech.Add(line);
    for (const float time : kLineTimes) event.SpeechTimes.Add(time);
    for (const char* clip : kClips) event.EventAnim.Add(clip);
}

}  // namespace

void AddPhoneEvent(SchoolDay& day) {
    auto& event = day.Add<PhoneEventScript>("PhoneEvent");
    FillScript(event);
    event.EventLocation = day.GetScene().NewNode("PhoneCallSpot", kTalkingSpot).SetEulerAngles({0, kTalkingYaw, 0});
    WireEvent(day, event);
    day.Later([&day, &event] {
        event.DumpPoint = day.World.Place("LowPourSpot").Get<BucketPourScript>();
        const StudentManagerScript& manager = day.The<StudentManagerScript>();
        AddCharm(*Facet<StudentBody>(manager.StudentChan->Get<StudentScript>()).Phone);
    });
}

}  // namespace zv
