// Watching out for corpses and for her, and the meter that what is seen fills.

#include "crime/bodies/ragdoll_script.h"
#include "engine/animation/animation.h"
#include "engine/scripting.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_state.h"
#include "school/manager/student_manager_script.h"
#include "school/student/reactions.h"
#include "school/student/student_script.h"
#include "school/student/suspicion.h"
#include "school/time/clock_script.h"
#include "social/subtitles/subtitle_type.h"

namespace zv {
namespace {

/// Phones are put away on passing this line of the forecourt.
constexpr float kPhonesAwayZ = -49.3351f;
constexpr float kWalkBackTime = 5;
/// A teacher keeps her head: her reaction starts this far in.
constexpr float kTeachersHeadStart = 3;
constexpr float kNearestDistance = 0.1f;

// Keeps a student on the phone until it has passed the line: at z = -50 the phone stays out, at
// -49 it is put away.
void UseThePhone(StudentScript& student) {
    Animation& animation = *student.CharacterAnimation;
    // The walk clip takes over the phone clip's time, so the change to walking further down does
    // not break the stride.
    animation[student.WalkAnim].Time = animation.CrossFade(student.PhoneAnim).Time;
    if (student.Position().z <= kPhonesAwayZ) return;
    // A Slave also puts the phone away, but stays Distracted, so UpdateVision keeps ending in
    // StayDistracted for it.
    if (!student.Slave) {
        animation.CrossFade(student.WalkAnim);
        student.Distracted = false;
    }
    student.Phone->SetActive(false);
    student.OnPhone = student.Safe = false;
    student.StudentManager->UpdateStudents();
}

void StayDistracted(StudentScript& student) {
    if (student.Distraction) {
        student.TurnTo(student.Distraction->Position());
        student.Chatter();
    }
    if (student.OnPhone) UseThePhone(student);
}

// Needs student.Corpse to be set; WatchForCorpses calls it after refreshing the visible corpses
// and finding some. Setting WitnessedCorpse makes the discovery happen once, however long the body
// stays in view.
void DiscoverCorpse(StudentScript& student) {
    const RagdollScript& corpse = *student.Corpse;
    StopSmiling(student);
    AlarmAtOnce(student, AlarmCause::Body);
    student.AlarmTimer = student.Teacher ? kTeachersHeadStart : 0;
    student.LastKnownCorpse = PositionOf(corpse);
    DropInvestigation(student);
    student.ForgetRadio();
    student.Routine = true;
    student.WitnessedCorpse = true;
    if (student.Wet) student.Persona = PersonaType::Loner;
    if (corpse.Burning || corpse.Disturbing) {
        student.WalkBack = true;
        student.WalkBackTimer = kWalkBackTime;
        // A body that is both burning and disturbing gets the hesitation of 1, since Disturbing is
        // tested first.
        student.Hesitation = corpse.Disturbing ? 1 : kShockedHesitation;
    }
    student.StudentManager->UpdateMe(student.StudentID);
    if (!student.Teacher) student.SpawnAlarmDisc();
    BreakOffTalk(student);
    student.StopFollowing();
}

void WatchForCorpses(StudentScript& student) {
    student.UpdateVisibleCorpses();
    if (student.VisibleCorpses.IsEmpty()) return;
    if (!student.WitnessedCorpse) DiscoverCorpse(student);
    // Merely lying there, a body is a discovery; being dragged or dumped, it counts as a murder
    // witnessed. Both can happen in one frame when the body is first seen on the move.
    if (!student.Corpse->Dragged && !student.Corpse->Dumped) return;
    if (student.Teacher) {
        student.Say(SubtitleType::TeacherMurderReaction, Random::Range(1, 3), 3);
        student.StudentManager->Portal->SetActive(false);
    }
    if (!Facet<ZelvireState>(student.Zelvire).Egg) student.WitnessMurder();
}

void RaiseAlarm(StudentScript& student, AlarmCause cause) {
    const ZelvireScript& zelvire = *student.Zelvire;
    // Comes before the IgnoreTimer test, so a teacher who sees a theft is alarmed even while the
    // gradual alarm is held off.
    if (student.Teacher && IsStealing(zelvire)) AlarmAtOnce(student, cause);
    if (student.IgnoreTimer > 0) return;
    // The floor keeps the division below from blowing up at close range.
    const float distance = std::max(student.DistanceToPlayer, kNearestDistance);
    // With Perception and Paranoia at 1, a distance of 2 fills half the threshold per second, so
    // two seconds reach it. At the floor of 0.1 a tenth of a second is enough.
    student.Alarm += student.Perception * student.Paranoia * (kAlarmThreshold / distance) * Time::Delta();
    NoteCause(student, cause);
    if (student.StudentID == kRavozaID && Facet<ZelvireActions>(zelvire).TimeSkipping) student.Clock->EndTimeSkip();
}

// Each frame the meter rises, drains or stays put. It drains when there is nothing suspicious,
// when she is out of sight or when the student is fleeing; for a student already Alarmed who still
// sees her it is left as it is. What looks like murder bypasses the meter.
void WatchZelvire(StudentScript& student) {
    const ZelvireScript& zelvire = *student.Zelvire;
    const bool watched = student.DistanceToPlayer < student.VisionDistance && !student.Talking &&
                         !Facet<ZelvireState>(zelvire).Noticed && !Facet<ZelvireState>(zelvire).Chased;
    const AlarmCause cause = watched ? SuspicionOf(student) : AlarmCause::None;
    if (cause == AlarmCause::None || !SeesZelvire(student)) return DrainAlarm(student);

    student.ZelvireVisible = true;
    if (LooksLikeMurder(zelvire)) {
        if (!Facet<ZelvireState>(zelvire).Egg) student.WitnessMurder();
    } else if (student.Fleeing) {
        DrainAlarm(student);
    } else if (!student.Alarmed) {
        RaiseAlarm(student, cause);
    }
}

}  // namespace

// The early returns are in order of precedence: a distracted student notices neither corpses nor
// Zelvire, and one who has witnessed a murder only drains its meter.
void StudentScript::UpdateVision() {
    if (Dying) return;
    if (Distracted) return StayDistracted(*this);
    // One wrestling with her would otherwise witness its own struggle and let go of her.
    if (WitnessedMurder || CheckingNote || Struggling) return DrainAlarm(*this);

    WatchForCorpses(*this);
    // Taken just before WatchZelvire, so that the test after it sees the change made by that call
    // and not an alarm raised over a corpse.
    PreviousAlarm = Alarm;
    WatchZelvire(*this);
    // She stays visible while the meter holds steady, rises or is still at the threshold; it takes
    // a fall below the threshold to lose her.
    if (Alarm < kAlarmThreshold && Alarm < PreviousAlarm) ZelvireVisible = false;

    if (Teacher && Facet<ZelvireState>(Zelvire).Egg) {
        Alarm = 0;
    } else if (Alarm > kAlarmThreshold && (!Alarmed || DiscCheck)) {
        BecomeAlarmed(*this);
    }
}

void StudentScript::UpdateDetectionMarker() {
    // Done before the marker is tested, so the meter is kept from going negative for students
    // without a marker too.
    Alarm = std::max(Alarm, 0.0f);
    if (!DetectionMarker) return;
    DetectionMarker->ShowAlarm(Alarm);
    DetectionMarker->Reacting = Alarmed && !Fleeing && (WitnessedMurder || !DiscCheck);
}

}  // namespace zv
