/*
 * Drives the lunch scene as a chain of phases, one handler a frame. SetUp takes both students once
 * they are present at lunch; the next handlers wait for arrivals and for the musing clip, and from
 * kHandingOver on Timer is the clock that sets props, subtitle lines and endings. Eat chooses the
 * ending through Sabotaged, which ShowLines, PlayEnding and Close then read. After the handler
 * Update shows lines and checks for an alarm or the end of lunch, and EndEvent gives back whoever
 * is still held.
 */
#include "social/events/rinaka_monday_lunch_event_script.h"

#include <vector>

#include "crime/traps/poison_script.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/mover.h"
#include "engine/scripting.h"
#include "engine/ui/label.h"
#include "player/prompts/prompt_script.h"
#include "school/audio/jukebox_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_day.h"
#include "school/student/student_ids.h"
#include "school/student/student_methods.h"
#include "school/student/student_mishaps.h"
#include "school/student/student_senses.h"
#include "school/time/clock_script.h"
#include "social/listening/spy_script.h"
#include "state/globals/date_globals.h"
#include "state/globals/dating_globals.h"

namespace zv {
namespace {

constexpr int kRavozasBox = 1, kRivalsBox = 2;
constexpr int kMusingClip = 0, kTalkClip = 1, kUsualEndingClip = 2, kPoisonedEndingClip = 3;
enum Spot { kFirstPlace, kRavozasSpot, kRivalsSpot };

constexpr float kArrived = 0.5f;
constexpr std::string_view kMusingAnim = "f02_pondering_00";
constexpr std::string_view kRavozaWaitAnim = "thinking_00";
constexpr std::string_view kRavozaTalkAnim = "Monday_2A", kRivalTalkAnim = "f02_Monday_2A";
constexpr std::string_view kRavozaSickAnim = "Monday_2B", kRivalSickAnim = "f02_Monday_2B";
constexpr std::string_view kStomachAcheWalk = "stomachPainWalk_00";
constexpr float kSickSpeed = 2;

// Her own box, tipped up in her hand as she holds it out.
constexpr float kHeldBoxTilt = 15, kHeldBoxX = -0.02f;

// The talk's clock.
constexpr float kHandOverAt = 21.5f;
// The taste at 30 falls inside the lid's time in his hand, 29.83 to 30.43, and before 31, when Eat
// hands over to the ending.
constexpr float kLidInHandAt = 29.833334f, kTasteAt = 30, kLidDownAt = 30.433332f, kChopsticksAt = 31;
constexpr float kUsualEndingAt = 37.15f, kPoisonedEndingAt = 41, kBoxDownAt = 44.5f;
/// The poisoned ending's lines are timed from here.
constexpr float kPoisonedLinesFrom = 41;

// His box as it passes to him, and where he settles it.
const Vec3 kBoxTaken{-0.01652f, -0.02516f, -0.08239f}, kBoxTakenAngles{-35, 116, 165};
const Vec3 kBoxStartAngles{-35, 115, 165}, kBoxSettledAngles{6, 153, 102.5f}, kBoxSettled{-0.045f, -0.08f, -0.025f};
const Vec3 kLidInHand{-0.025f, -0.025f, -0.015f}, kLidInHandAngles{41.5f, -60, -180};
// On the roof's lunch bench, beside him.
const Vec3 kLidOnBench{-0.31f, 12.501f, -29.335f};
const Vec3 kBoxOnBench{-0.853f, 12.501f, -29.33333f}, kBoxOnBenchAngles{0, 180, 0};

bool Arrived(const StudentScript& student) {
    return IsWithin(student, kArrived);
}

void Walk(StudentScript& student) {
    Facet<StudentMethods>(student).Stride(Facet<StudentClips>(student).WalkAnim);
    Facet<StudentMethods>(student).StartMover();
}

/// Waits at the spot she has reached, facing as it faces.
void WaitThere(StudentScript& student, std::string_view clip) {
    Facet<StudentBody>(student).CharacterAnimation->CrossFade(clip);
    Facet<StudentMethods>(student).SettleAt(*Facet<StudentDay>(student).CurrentDestination);
    Facet<StudentMethods>(student).StopMover();
}

// Unparenting comes first, so the hand stops carrying the prop and the pose counts in the world.
// The empty parent also tells Eat and Close that it has been laid down.
void LayDown(Node& prop, const Vec3& at, const Vec3& angles) {
    prop.SetParent(nullptr);
    prop.SetPosition(at).SetEulerAngles(angles);
}

}  // namespace

void RinakaMondayLunchEventScript::Start() {
    // Kept because the musing moves the epicentre to her; Muse puts it back here before the talk
    // is played from it.
    OriginalPosition = Epicenter->Position();
    if (!KeepForToday(DayOfWeek::Monday)) GetNode().SetActive(false);
}

void RinakaMondayLunchEventScript::DisableBentos() {
    for (const int box : {kRavozasBox, kRivalsBox}) {
        BentoScript& bento = *Bento[box];
        bento.Prompt->Withdraw();
        bento.GetNode().SetActive(false);
        bento.SetEnabled(false);
    }
}

void RinakaMondayLunchEventScript::Update() {
    switch (Phase) {
        case kSetUp:
            ++Frame;
            if (Present(RivalID) && Present(kRavozaID) && Clock->Period == SchoolPeriod::Lunch) SetUp();
            return;
        case kToFirstPlace:
            ArriveAtFirstPlace();
            break;
        case kMusing:
            Muse();
            break;
        case kToTalk:
            GatherForTalk();
            break;
        case kHandingOver:
            HandOver();
            break;
        case kEating:
            Eat();
            break;
        case kEnding:
            PlayEnding();
            break;
        default:
            Close();
            break;
    }
    // Close may just have ended the event, and what follows must not run on it, or EndEvent could
    // be called a second time.
    if (!IsEnabled()) return;

    ShowLines();
    if (Facet<StudentSenses>(Ravoza).Alarmed || Facet<StudentSenses>(Rival).Alarmed) {
        RaiseQuietAlarm();
        EndEvent();
        return;
    }
    if (Clock->Period >= SchoolPeriod::AfternoonClass) {
        EndEvent();
        return;
    }
    // Slowed time slows the voice too: at a scale of 0.5 the pitch is 0.5.
    if (VoiceClip) VoiceClip->Get<AudioSource>()->Pitch = Time::Scale();
    Hear(true, Phase >= kHandingOver);
}

void RinakaMondayLunchEventScript::SetUp() {
    // Prompts and scripts go off here and stay off; the nodes alone come back in the next line, so
    // the boxes are seen but no longer offered, while Poison can still be read in Eat.
    DisableBentos();
    for (const int box : {kRavozasBox, kRivalsBox}) Bento[box]->GetNode().SetActive(true);
    Ravoza = StudentManager->Students[kRavozaID];
    Rival = StudentManager->Students[RivalID];
    for (StudentScript* student : {&*Ravoza, &*Rival}) {
        Take(*student);
        Facet<StudentMethods>(student).HeadFor(Location[student == &*Ravoza ? kRavozasSpot : kFirstPlace]);
        Walk(*student);
    }
    Spy->Prompt->SetEnabled(true);
    Phase = kToFirstPlace;
}

void RinakaMondayLunchEventScript::ArriveAtFirstPlace() {
    // He may be there long before she has done musing; he waits as he will for the talk.
    if (Arrived(*Ravoza)) WaitThere(*Ravoza, kRavozaWaitAnim);
    if (!Arrived(*Rival)) return;
    // The musing takes one line from SpeechText, and ShowLines carries on from the next index once
    // the talk begins.
    ShowLine(SpeechText[SpeechPhase++]);
    Play(SpeechClip[kMusingClip], Facet<StudentMethods>(Rival).Position() + kUp * kEventMouth);
    Facet<StudentBody>(Rival).CharacterAnimation->Restart(kMusingAnim);
    Epicenter->SetPosition(Facet<StudentMethods>(Rival).Position());
    Phase = kMusing;
}

void RinakaMondayLunchEventScript::Muse() {
    if (Arrived(*Ravoza)) WaitThere(*Ravoza, kRavozaWaitAnim);
    Facet<StudentMethods>(Rival).SettleAt(*Facet<StudentDay>(Rival).CurrentDestination);
    if (!Facet<StudentBody>(Rival).CharacterAnimation->Finished(kMusingAnim)) return;
    Epicenter->SetPosition(OriginalPosition);
    EventSubtitle->Text.clear();
    Facet<StudentMethods>(Rival).HeadFor(Location[kRivalsSpot]);
    Walk(*Rival);
    // She takes both boxes with her.
    for (const int box : {kRavozasBox, kRivalsBox}) Bento[box]->GetNode().SetActive(false);
    Phase = kToTalk;
}

void RinakaMondayLunchEventScript::GatherForTalk() {
    // Both arrivals are read once for the frame. Whoever is first waits in an idle clip, and the
    // talk starts in the frame when both are there, so their paired clips begin together.
    const bool he_is_there = Arrived(*Ravoza), she_is_there = Arrived(*Rival);
    if (!he_is_there || !she_is_there) {
        if (he_is_there) WaitThere(*Ravoza, kRavozaWaitAnim);
        if (she_is_there) WaitThere(*Rival, kMusingAnim);
        return;
    }
    SpeakAtEpicentre(kTalkClip);
    Facet<StudentBody>(Ravoza).CharacterAnimation->CrossFade(kRavozaTalkAnim);
    Facet<StudentBody>(Rival).CharacterAnimation->CrossFade(kRivalTalkAnim);
    Node& box = *Facet<StudentBody>(Rival).Bento;
    box.SetActive(true);
    const Vec3 angles = box.LocalEulerAngles();
    box.SetLocalEulerAngles({kHeldBoxTilt, angles.y, angles.z});
    const Vec3 at = box.LocalPosition();
    box.SetLocalPosition({kHeldBoxX, at.y, at.z});
    Facet<StudentMethods>(Ravoza).StopMover();
    Facet<StudentMethods>(Rival).StopMover();
    Phase = kHandingOver;
}

void RinakaMondayLunchEventScript::HandOver() {
    // Timer is not advanced before this phase, so zero on the talk's clock is the moment the talk
    // clip starts.
    Timer += Time::Delta();
    Facet<StudentMethods>(Ravoza).SettleAt(*Facet<StudentDay>(Ravoza).CurrentDestination);
    Facet<StudentMethods>(Rival).SettleAt(*Facet<StudentDay>(Rival).CurrentDestination);
    if (Timer <= kHandOverAt) return;
    Facet<StudentBody>(Ravoza).Bento->SetActive(true);
    Facet<StudentBody>(Ravoza).Bento->SetLocalPosition(kBoxTaken).SetLocalEulerAngles(kBoxTakenAngles);
    // The angles are kept as plain numbers and eased from these, so nothing depends on how the
    // node would report a negative angle such as -35.
    RotationX = kBoxStartAngles.x;
    RotationY = kBoxStartAngles.y;
    RotationZ = kBoxStartAngles.z;
    Facet<StudentBody>(Rival).Bento->SetActive(false);
    Phase = kEating;
}

void RinakaMondayLunchEventScript::Eat() {
    Timer += Time::Delta();
    // k is the share of the remaining way covered in a frame. With a frame of 0.02 s, x goes from
    // -35 by 41 * 0.02 = 0.82 to -34.18. The clamp keeps a frame longer than a second from
    // overshooting.
    const float k = Clamp01(Time::Delta());
    RotationX += (kBoxSettledAngles.x - RotationX) * k;
    RotationY += (kBoxSettledAngles.y - RotationY) * k;
    RotationZ += (kBoxSettledAngles.z - RotationZ) * k;
    Node& box = *Facet<StudentBody>(Ravoza).Bento;
    box.SetLocalEulerAngles({RotationX, RotationY, RotationZ});
    box.SetLocalPosition(Lerp(box.LocalPosition(), kBoxSettled, k));

    Node& lid = *Facet<StudentBody>(Ravoza).Lid;
    if (Timer > kLidInHandAt && Timer <= kLidDownAt) {
        lid.SetParent(Facet<StudentBody>(Ravoza).RightHand, Keep::LocalPose);
        lid.SetLocalPosition(kLidInHand).SetLocalEulerAngles(kLidInHandAngles);
    }
    // The taste decides, once, from his box alone.
    if (Timer > kTasteAt && !Sabotaged && Bento[kRavozasBox]->Poison >= 1) {
        Facet<StudentBody>(Ravoza).CharacterAnimation->CrossFade(kRavozaSickAnim);
        Facet<StudentBody>(Rival).CharacterAnimation->CrossFade(kRivalSickAnim);
        Sabotaged = true;
        // Indexes the poisoned lines from now on. Their times count from 41, so a line timed at 2
        // appears once Timer passes 43.
        SpeechPhase = 0;
    }
    if (Timer > kLidDownAt && lid.Parent()) LayDown(lid, kLidOnBench, kZero);
    if (Timer <= kChopsticksAt) return;
    for (const Ref<Node>& chopstick : Facet<StudentBody>(Ravoza).Chopsticks) chopstick->SetActive(true);
    Phase = kEnding;
}

void RinakaMondayLunchEventScript::PlayEnding() {
    Timer += Time::Delta();
    // Both endings are spoken over body clips that already run; the choice made in Eat sets which
    // voice comes in and when, at 37.15 or 41.
    if (Timer <= (Sabotaged ? kPoisonedEndingAt : kUsualEndingAt)) return;
    SpeakAtEpicentre(Sabotaged ? kPoisonedEndingClip : kUsualEndingClip);
    Phase = kClosing;
}

void RinakaMondayLunchEventScript::Close() {
    Timer += Time::Delta();
    if (!Sabotaged) {
        if (Facet<StudentBody>(Ravoza).CharacterAnimation->Finished(kRavozaTalkAnim)) EndEvent();
        return;
    }
    if (Timer > kBoxDownAt && Facet<StudentBody>(Ravoza).Bento->Parent()) {
        LayDown(*Facet<StudentBody>(Ravoza).Bento, kBoxOnBench, kBoxOnBenchAngles);
        for (const Ref<Node>& chopstick : Facet<StudentBody>(Ravoza).Chopsticks) chopstick->SetActive(false);
    }
    // SendRavozaOffSick clears InEvent, so he is sent off and the sabotage counted once. This
    // comes before her check, so that if both clips end in the same frame he has gone before
    // EndEvent collects who is held.
    if (Facet<StudentDay>(Ravoza).InEvent && Facet<StudentBody>(Ravoza).CharacterAnimation->Finished(kRavozaSickAnim))
        SendRavozaOffSick();
    if (Facet<StudentBody>(Rival).CharacterAnimation->Finished(kRivalSickAnim)) EndEvent();
}

void RinakaMondayLunchEventScript::SendRavozaOffSick() {
    StudentScript& ravoza = *Ravoza;
    Facet<StudentClips>(ravoza).WalkAnim = kStomachAcheWalk;
    Facet<StudentBody>(ravoza).CharacterAnimation->AlwaysAnimate = false;
    Facet<StudentMethods>(ravoza).HeadFor(StudentManager->MaleVomitSpot);
    Facet<StudentMethods>(ravoza).StartMover(kSickSpeed);
    Facet<StudentMethods>(ravoza).Stride(Facet<StudentClips>(ravoza).WalkAnim);
    Facet<StudentDay>(ravoza).Distracted = Facet<StudentMishaps>(ravoza).Vomiting = true;
    // With InEvent down, EndEvent leaves him out and does not put him back into his day.
    Facet<StudentDay>(ravoza).InEvent = Facet<StudentDay>(ravoza).Routine = false;
    Facet<StudentDay>(ravoza).Private = true;
    DatingGlobals::RivalSabotaged = DatingGlobals::RivalSabotaged + 1;
}

void RinakaMondayLunchEventScript::ShowLines() {
    // Before the hand-over Timer stands still and the musing line is shown by its own handler.
    if (Phase < kHandingOver) return;
    const Array<std::string>& lines = Sabotaged ? SabotagedSpeechText : SpeechText;
    const Array<float>& times = Sabotaged ? SabotagedSpeechTime : SpeechTime;
    const float from = Sabotaged ? kPoisonedLinesFrom : 0;
    // One line at most appears per frame, in order; lines whose times have both passed follow on
    // successive frames. The size check ends it after the last.
    if (SpeechPhase < times.Size() && Timer > times[SpeechPhase] + from) ShowLine(lines[SpeechPhase++]);
}

void RinakaMondayLunchEventScript::SpeakAtEpicentre(int clip) {
    Play(SpeechClip[clip], Epicenter->Position() + kUp * kEventMouth);
}

// Reached from Update on an alarm or at the end of lunch, and from Close when the clips are over.
// Either student may still be null if it ends before SetUp.
void RinakaMondayLunchEventScript::EndEvent() {
    Hush();
    std::vector<StudentScript*> held;
    // Sent off sick, he is his stomach's now.
    if (Ravoza && Facet<StudentDay>(Ravoza).InEvent) held.push_back(&*Ravoza);
    if (Rival) held.push_back(&*Rival);
    // Sent off sick and alarmed on his way, he still keeps her standing where the alarm found her.
    const bool alarmed =
        (Ravoza && Facet<StudentSenses>(Ravoza).Alarmed) || (Rival && Facet<StudentSenses>(Rival).Alarmed);
    for (StudentScript* student : held) {
        GiveBack(*student);
        Facet<StudentDay>(student).TargetDistance = 1;
        // An alarmed one is left standing for the alarm to take over, and the other one stays with her.
        if (!alarmed) continue;
        Facet<StudentMethods>(student).StopMover();
        Facet<StudentDay>(student).TargetDistance = kArrived;
        // If she alone is alarmed, her Routine goes false and his true, with both stopped and the
        // target distance at 0.5 instead of 1.
        Facet<StudentDay>(student).Routine = !Facet<StudentSenses>(student).Alarmed;
    }
    Finish();
    Jukebox->Dip = 1;
    DisableBentos();
}

}  // namespace zv
