#include "social/events/bathe_event_script.h"

#include "engine/animation/animation.h"
#include "engine/navigation/mover.h"
#include "engine/render/particle_system.h"
#include "engine/scripting.h"
#include "player/zelvire/zelvire_methods.h"
#include "school/lockers/tall_locker_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/reactions.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_day.h"
#include "school/student/student_fate.h"
#include "school/student/student_ids.h"
#include "school/student/student_methods.h"
#include "school/student/student_mishaps.h"
#include "school/time/clock_script.h"
#include "social/schemes/rival_phone_script.h"
#include "state/globals/date_globals.h"

namespace zv {
namespace {

constexpr float kWindow = 1;
constexpr float kArrived = 0.5f;
constexpr float kSetOff = 100;
constexpr float kAfterLine = 1;
// Beyond this the subtitle keeps the size it had.
constexpr float kHeardWithin = 11;
constexpr int kReaction = 0;

constexpr unsigned kTakingTests = kNotDistracted | kNotTalking | kNotMeeting | kNeedsIndoors;
constexpr unsigned kKeepingTests = kNotWitness | kNotSplashed | kNotAlarmed | kNotDying | kNeedsAlive;

}  // namespace

BatheEventScript::BatheEventScript() {
    EventDay = DayOfWeek::Thursday;
    EventTime = 15.1f;
}

void BatheEventScript::Start() {
    RivalPhone->SetActive(false);
    KeepForToday();
}

void BatheEventScript::Update() {
    if (!EventActive) {
        if (ClockRuns()) TakeStudent();
        return;
    }
    if (Interrupted()) return EndEvent();
    RunStep();
    if (EventActive) ScaleNearSubtitle();
}

void BatheEventScript::TakeStudent() {
    const Ref<StudentScript> student = DueStudent(kVivedaID, kTakingTests);
    if (!student) return;
    Facet<StudentBody>(student).CharacterAnimation->CrossFade(Facet<StudentClips>(student).WalkAnim);
    Facet<StudentMethods>(student).StartMover(kWalkSpeed);
    Take(*student, {.Location = StudentManager->ChangeSpot});
    // After the taking, which measures the way there: she sets off as if from afar.
    Facet<StudentDay>(student).DistanceToDestination = kSetOff;
}

EventStatus BatheEventScript::Status() const {
    if (EventActive) return EventStatus::Running;
    // Switched off on other days, it is armed on its own for as long as it is on.
    if (Taken() || !IsEnabled()) return DateGlobals::Weekday == EventDay ? EventStatus::Over : EventStatus::Idle;
    return EventStatus::Armed;
}

bool BatheEventScript::Interrupted() const {
    return Clock->HourTime > EventTime + kWindow || !Passes(*EventStudent, kKeepingTests);
}

void BatheEventScript::RunStep() {
    StudentScript& student = *EventStudent;
    // Drying ends her bath at the locker and hands her back to her day in the same step, which puts her destination
    // far off; so coming out is watched wherever she stands.
    if (EventPhase == kComesOut) return ComeOut();
    if (EventPhase == kMissesPhone) return MissPhone();
    if (Facet<StudentDay>(student).DistanceToDestination >= kArrived) return;
    if (EventPhase == kSendsToBath) {
        Facet<StudentDay>(student).Routine = false;
        Facet<StudentMishaps>(student).BathePhase = kGoesToLocker;
        Facet<StudentMishaps>(student).Wet = true;
        ++EventPhase;
    } else if (EventPhase == kLeavesPhone && Facet<StudentMishaps>(student).BathePhase == kWashes) {
        RivalPhone->SetActive(true);
        ++EventPhase;
    }
}

void BatheEventScript::ComeOut() {
    StudentScript& student = *EventStudent;
    if (Facet<StudentMishaps>(student).Wet) return;
    // Dressing, she puts a phone that is still there back in her pocket, which hides it; only a stolen one is missed.
    const Ref<RivalPhoneScript> phone = RivalPhone->Get<RivalPhoneScript>();
    if (RivalPhone->IsActive() || !phone || !phone->Stolen) return EndEvent();
    Act(kReaction);
    Facet<StudentMethods>(student).StopMover();
    Facet<StudentDay>(student).Routine = false;
    StudentManager->CommunalLocker->Open = true;
    Speak(kReaction);
    ++EventPhase;
}

void BatheEventScript::MissPhone() {
    if (!TimerPassed(Timer, CurrentClipLength + kAfterLine)) return;
    Facet<StudentDay>(EventStudent).Routine = true;
    EndEvent();
}

bool BatheEventScript::StillBathing() const {
    return EventPhase > kSendsToBath && Facet<StudentMishaps>(EventStudent).Wet &&
           Facet<StudentMishaps>(EventStudent).BathePhase > 0;
}

void BatheEventScript::ScaleNearSubtitle() {
    const float distance =
        glm::distance(Facet<ZelvireMethods>(Zelvire).Position(), Facet<StudentMethods>(EventStudent).Position());
    if (distance < kHeardWithin) ScaleSubtitle(distance);
}

void BatheEventScript::EndEvent() {
    if (!EventOver && EventStudent) {
        Hush();
        // A dying student keeps her mover as it was.
        StudentScript& student = *EventStudent;
        const Ref<Node> bath_spot = Facet<StudentDay>(student).CurrentDestination;
        GiveBack(student, {.MoverSpeed = Facet<StudentFate>(student).Dying ? 0 : kWalkSpeed});
        if (StillBathing()) {
            // Sent off mid-bath she would be dragged from the tub; her own bathing gives her back to her day when
            // she is dressed.
            Facet<StudentMethods>(student).HeadFor(bath_spot);
        } else if (!Facet<StudentFate>(student).Dying) {
            Facet<StudentMethods>(student).StartMover();
        }
    }
    EventActive = false;
    SetEnabled(false);
}

}  // namespace zv
