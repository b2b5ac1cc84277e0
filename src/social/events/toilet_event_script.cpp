/*
 * Takes one student through a timed visit to a toilet stall, which the protagonist can turn into a
 * drowning. Update claims her when she is due and runs one step per frame while she is standing;
 * EventPhase and Timer carry the progress. The prompt jumps from the ordinary steps straight to
 * kDrowning, and both routes finish in EndEvent. Update has work left after that, since the toilet
 * comes back on a countdown and the camera once the protagonist's Drown flag clears.
 */
#include "social/events/toilet_event_script.h"

#include "crime/cleaning/pouring.h"
#include "engine/animation/animation.h"
#include "engine/navigation/mover.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scripting.h"
#include "engine/ui/label.h"
#include "player/camera/orbit_camera.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "school/audio/audio_clip_player.h"
#include "school/doors/door_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_day.h"
#include "school/student/student_fate.h"
#include "school/student/student_ids.h"
#include "school/student/student_methods.h"
#include "school/student/student_school.h"
#include "school/time/clock_script.h"

namespace zv {
namespace {

constexpr float kWindow = 0.5f;
// Seconds for each step in turn, 3 + 10 + 4 + 5 = 22 in all. Walking comes on top, because RunStep
// is not called while she moves.
constexpr float kBowlWait = 3, kSitting = 10, kAfterFlush = 4, kWashing = 5;
// Both count from the moment she is grabbed, so the splashes last about six seconds.
constexpr float kSplashesFrom = 3, kDrowningOver = 9;
constexpr float kStallReach = 2;
constexpr float kToiletBack = 1;
constexpr float kCryRaise = 1.5f;
// The water is heard through the stall's walls across the room.
constexpr float kSplashNear = 4, kSplashFar = 18;
// The lines and clips: what she cries when grabbed, and the cistern.
constexpr int kGrabbedLine = 1, kCistern = 2;
// The places of `EventLocation`.
constexpr int kBowl = 1, kSeat = 2, kSink = 3;
// Her seated idle.
constexpr int kSeatedAnim = 1;

// Not before she is in: on her way from the gate her routine sends her to her shoe locker whatever her destination.
constexpr unsigned kTakingTests =
    kNeedsRoutine | kNotDistracted | kNotTalking | kNotAlarmed | kNotMeeting | kNeedsIndoors;
constexpr unsigned kKeepingTests = kNotWitness | kNotSplashed | kNotDying;

}  // namespace

ToiletEventScript::ToiletEventScript() {
    EventDay = DayOfWeek::Thursday;
    EventTime = 7;
}

void ToiletEventScript::Start() {
    ArmForToday();
}

void ToiletEventScript::Update() {
    if (EventCheck && ClockRuns()) TakeStudent();
    if (EventActive) {
        if (Prompt->Fired()) StartDrowning();
        if (Interrupted()) {
            EndEvent();
        } else if (!Facet<StudentBody>(EventStudent).Pathfinding->CanMove) {
            RunStep();
            ScaleSubtitle(glm::distance(Facet<ZelvireMethods>(Zelvire).Position(),
                                        Facet<StudentMethods>(EventStudent).Position()));
        }
    }
    // These two stay outside the EventActive block: EndEvent clears that flag in the same call
    // that starts the toilet's countdown, and the protagonist's part of the drowning may outlast
    // the event.
    CountDownToilet();
    ResumeCamera();
}

void ToiletEventScript::TakeStudent() {
    const Ref<StudentScript> student = DueStudent(kVivedaID, kTakingTests);
    if (!student) return;
    Facet<StudentBody>(student).CharacterAnimation->CrossFade(Facet<StudentClips>(student).WalkAnim);
    Facet<StudentMethods>(student).StartMover();
    Facet<StudentSchool>(student).LightSwitch = LightSwitch;
    Facet<StudentDay>(student).ToiletEvent = *this;
    Facet<StudentBody>(student).SpeechLines->Stop();
    Take(*student, {.Location = EventLocation[kBowl], .Private = false, .StopParticles = false});
    Prompt->SetEnabled(true);
}

// The window covers the whole visit: with EventTime 7 and 0.5 added, it is broken off once the
// clock passes 7:30, whatever step she is in.
bool ToiletEventScript::Interrupted() const {
    return Clock->HourTime > EventTime + kWindow || !Passes(*EventStudent, kKeepingTests);
}

void ToiletEventScript::StartDrowning() {
    StudentScript& student = *EventStudent;
    ZelvireScript& zelvire = *Zelvire;
    Facet<ZelvireMethods>(zelvire).EmptyHands();
    Prompt->Withdraw();
    EventPhase = kDrowning;
    // WaitAtBowl has been using the same timer. If she were grabbed 2 seconds into that wait,
    // without this the splashes would begin after 1 second instead of 3.
    Timer = 0;
    Speak(kGrabbedLine, kCryRaise);
    Facet<StudentBody>(student).MyController->SetEnabled(false);
    Facet<StudentDay>(student).Routine = false;
    Facet<StudentDay>(student).Distracted = Facet<StudentFate>(student).Drowned = true;
    Facet<ZelvireHands>(zelvire).TargetStudent = student;
    Facet<ZelvireActions>(zelvire).CanMove = false;
    // Drown has to be set before this frame's ResumeCamera, which would otherwise find watching_
    // set and Drown clear and hand the camera straight back.
    Facet<ZelvireActions>(zelvire).Attacking = Facet<ZelvireState>(zelvire).Drown = true;
    Facet<ZelvireAnims>(zelvire).DrownAnim = "f02_toiletDrownA_00";
    Facet<StudentClips>(student).DrownAnim = "f02_toiletDrownB_00";
    Facet<StudentBody>(student).CharacterAnimation->CrossFade(Facet<StudentClips>(student).DrownAnim);
    AudioClipPlayer::Play("toilet_splashing", Splashes->GetNode().Position(), kSplashNear, kSplashFar);
    WatchFromOutside();
}

void ToiletEventScript::WatchFromOutside() {
    // The orbit camera is switched off before the main camera is placed, so that it does not go on
    // steering the view while the drowning is watched.
    Facet<ZelvireScreen>(Zelvire).OrbitCamera->SetEnabled(false);
    Facet<ZelvireScreen>(Zelvire).MainCamera->GetNode().PlaceAt(*DrowningView);
    watching_ = true;
}

void ToiletEventScript::ResumeCamera() {
    // Her own camera comes back once her part of the drowning is done.
    if (!watching_ || Facet<ZelvireState>(Zelvire).Drown) return;
    Facet<ZelvireScreen>(Zelvire).OrbitCamera->SetEnabled(true);
    watching_ = false;
}

void ToiletEventScript::RunStep() {
    switch (EventPhase) {
        case kAtBowl:
            return WaitAtBowl();
        case kSits:
            return Sit();
        case kFlushes:
            return Flush();
        case kWashesHands:
            return WashHands();
        case kDrowning:
            return Drown();
        default:
            return;
    }
}

void ToiletEventScript::WaitAtBowl() {
    StudentScript& student = *EventStudent;
    if (Timer == 0) {
        Facet<StudentBody>(student).CharacterAnimation->CrossFade(Facet<StudentClips>(student).IdleAnim);
        // Button A is unhidden only now that she stands at the bowl. The prompt is withdrawn again
        // after kBowlWait, which leaves 3 seconds in which to use it.
        Prompt->HideButton[kPromptA] = false;
        Facet<StudentBody>(student).Prompt->Withdraw();
        StallDoor->Prompt->Withdraw();
    }
    if (!TimerPassed(Timer, kBowlWait)) return;
    StallDoor->SetLocked(true);
    StallDoor->CloseDoor();
    // Stays off for the rest of the visit. EndEvent does not switch it back on itself but starts
    // ToiletCountdown, and CountDownToilet does so a second later.
    Toilet->SetEnabled(false);
    Prompt->Withdraw();
    // While she walks Update skips RunStep, so Sit first runs on her arrival and its ten seconds
    // do not include the way there.
    Facet<StudentMethods>(student).HeadFor(EventLocation[kSeat]);
    Facet<StudentDay>(student).TargetDistance = kStallReach;
    NextPhase();
}

void ToiletEventScript::Sit() {
    if (Timer == 0) {
        Act(kSeatedAnim);
        // Pouring becomes possible as she sits down and remains so through the flush and the hand
        // washing, until EndEvent turns it off.
        BucketPour->SetEnabled(true);
    }
    if (!TimerPassed(Timer, kSitting)) return;
    Speak(kCistern, Toilet->GetNode().Position());
    NextPhase();
}

void ToiletEventScript::Flush() {
    if (!TimerPassed(Timer, kAfterFlush)) return;
    Facet<StudentMethods>(EventStudent).HeadFor(EventLocation[kSink]);
    Facet<StudentDay>(EventStudent).TargetDistance = kStallReach;
    // The stall was locked behind her in WaitAtBowl and must be opened again here for her to reach
    // the sink.
    StallDoor->GetNode().SetActive(true);
    StallDoor->Prompt->SetEnabled(true);
    StallDoor->SetLocked(false);
    NextPhase();
}

void ToiletEventScript::WashHands() {
    Facet<StudentBody>(EventStudent).CharacterAnimation->CrossFade("f02_washHands_00");
    if (TimerPassed(Timer, kWashing)) EndEvent();
}

void ToiletEventScript::Drown() {
    Timer += Time::Delta();
    if (Timer > kSplashesFrom) {
        EventSubtitle->Text.clear();
        Splashes->Play();
    }
    if (Timer <= kDrowningOver) return;
    Splashes->Stop();
    // Set before EndEvent so that its first block is skipped: a drowned student is not given back
    // to her day, while the door, bucket and prompts are still reset.
    EventOver = true;
    EndEvent();
}

// Works from any step. With no student taken it only resets the surroundings, and the door is
// unlocked even if the visit is cut short while she is shut in.
void ToiletEventScript::EndEvent() {
    if (!EventOver && EventStudent) {
        Hush();
        Facet<StudentDay>(EventStudent).ToiletEvent = nullptr;
        GiveBack(*EventStudent, {.MoverSpeed = 0});
    }
    StallDoor->GetNode().SetActive(true);
    StallDoor->Prompt->SetEnabled(true);
    StallDoor->SetLocked(false);
    BucketPour->SetEnabled(false);
    BucketPour->Prompt->Withdraw();
    Prompt->Withdraw();
    EventActive = EventCheck = false;
    ToiletCountdown = kToiletBack;
}

void ToiletEventScript::CountDownToilet() {
    if (ToiletCountdown <= 0) return;
    ToiletCountdown -= Time::Delta();
    // Sixty frames may land on 0 exactly, which must not leave it off for good.
    if (ToiletCountdown <= 0) Toilet->SetEnabled(true);
}

}  // namespace zv
