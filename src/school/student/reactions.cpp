/*
 * Holds the small steps from which students' reactions are put together: raising and draining
 * alarm, turning to look, breaking off what they were at, and setting out. Each works on the
 * student's facets and keeps no state of its own. Facts shared by all students, such as who
 * reports and how many witnesses there are, live in the manager and the police. Functions that
 * clear flags are written so that a second call does no harm to those counts. Teachers and Ravoza
 * are looked up afresh each time, because they may have died or left.
 */
#include "school/student/reactions.h"

#include "crime/bodies/ragdoll_script.h"
#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/navigation/obstacles.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "player/camera/orbit_camera.h"
#include "player/camera/shoulder_camera_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_day.h"
#include "school/student/student_fate.h"
#include "school/student/student_identity.h"
#include "school/student/student_interruptions.h"
#include "school/student/student_methods.h"
#include "school/student/student_mishaps.h"
#include "school/student/student_school.h"
#include "school/student/student_senses.h"
#include "school/student/student_talk.h"
#include "school/student/student_witness.h"
#include "social/talk/dialogue_wheel_script.h"

namespace zv {
namespace {

constexpr float kInstantAlarm = 200;

// Gives null for someone missing, dead or inactive. LeaveSchool deactivates those who get away, so
// they count as absent too.
StudentScript* IfAtSchool(const Ref<StudentScript>& student) {
    return student && Facet<StudentMethods>(student).Alive() && Facet<Behaviour>(student).GetNode().IsActive()
               ? student.Get()
               : nullptr;
}

}  // namespace

// The first collider stands for the body's place, because the parts of a ragdoll move by
// themselves. It must exist, and FaceCorpse tests it before calling.
Vec3 PositionOf(const RagdollScript& corpse) {
    return corpse.AllColliders[0]->GetNode().Position();
}

void AlarmAtOnce(StudentScript& student, AlarmCause cause) {
    Facet<StudentSenses>(student).Alarm = kInstantAlarm;
    NoteCause(student, cause);
}

void NoteCause(StudentScript& student, AlarmCause cause) {
    if (Facet<StudentSchool>(student).DetectionMarker) Facet<StudentSchool>(student).DetectionMarker->Cause = cause;
}

// The drop is scaled by frame time, so it does not depend on the frame rate. Paranoia divides it:
// at 2, alarm falls by half of kAlarmThreshold in a second, and at 4 by a quarter. Paranoia must
// not be 0.
void DrainAlarm(StudentScript& student) {
    Facet<StudentSenses>(student).Alarm -= kAlarmThreshold / Facet<StudentSenses>(student).Paranoia * Time::Delta();
}

// Alarm is cleared even for a student without a marker.
void HideMarker(StudentScript& student) {
    Facet<StudentSenses>(student).Alarm = 0;
    if (Facet<StudentSchool>(student).DetectionMarker) Facet<StudentSchool>(student).DetectionMarker->Hide();
}

bool SeesZelvire(const StudentScript& student) {
    return Facet<StudentMethods>(student).CanSeeObject(
        Facet<Behaviour>(Facet<StudentSchool>(student).Zelvire).GetNode(),
        Facet<ZelvireMethods>(Facet<StudentSchool>(student).Zelvire).HeadPosition());
}

void FaceZelvire(StudentScript& student) {
    Facet<StudentMethods>(student).TurnTo(Facet<ZelvireRig>(Facet<StudentSchool>(student).Zelvire).Hips->Position());
}

// Does nothing if the corpse is not known, so callers need not test for it.
void FaceCorpse(StudentScript& student) {
    if (Facet<StudentSenses>(student).Corpse && Facet<StudentSenses>(student).Corpse->AllColliders[0])
        Facet<StudentMethods>(student).TurnTo(PositionOf(*Facet<StudentSenses>(student).Corpse));
}

void StopSmiling(StudentScript& student) {
    // The smile clip is a girls' clip, so it is not looked up for boys.
    if (!Facet<StudentIdentity>(student).Male)
        (*Facet<StudentBody>(student).CharacterAnimation)["f02_smile_00"].Weight = 0;
}

// Ends a talk with Zelvire and gives the student back the power to move. It does nothing if no
// talk is on, so prompts are not switched on for no reason.
void BreakOffTalk(StudentScript& student) {
    if (!Facet<StudentTalk>(student).Talking) return;
    Facet<StudentSchool>(student).DialogueWheel->End();
    Facet<StudentBody>(student).Hearts->EmissionEnabled = false;
    Facet<StudentMethods>(student).StartMover();
    Facet<StudentBody>(student).Obstacle->SetEnabled(false);
    Facet<StudentTalk>(student).Talking = Facet<StudentTalk>(student).Waiting = false;
    Facet<StudentSchool>(student).StudentManager->EnablePrompts();
}

void ReleaseDistractionTarget(StudentScript& student) {
    if (!Facet<StudentTalk>(student).DistractionTarget) return;
    StudentScript& target = *Facet<StudentTalk>(student).DistractionTarget;
    Facet<StudentTalk>(target).TargetedForDistraction = false;
    // Another student may have taken over the distraction since. In that case only the mark of
    // being targeted is removed, and the rest is left to the one now in charge.
    if (Facet<StudentTalk>(target).Distraction != Facet<Behaviour>(student).GetNode()) return;
    Facet<StudentTalk>(target).Distraction = nullptr;
    Facet<StudentBody>(target).SpeechLines->Stop();
    Facet<StudentDay>(target).Distracted = false;
    Facet<StudentDay>(target).CanTalk = true;
    // The target is free to talk again in any case, but someone dying, wet or dead must not be
    // sent back to the day's routine.
    if (Facet<StudentFate>(target).Dying || Facet<StudentMishaps>(target).Wet || !Facet<StudentMethods>(target).Alive())
        return;
    Facet<StudentMethods>(target).StartMover(kWalkSpeed);
    Facet<StudentDay>(target).Routine = true;
}

void DropInvestigation(StudentScript& student) {
    // The giggle is destroyed while the pointer still leads to it, and only then is the pointer
    // cleared.
    if (Facet<StudentInterruptions>(student).Giggle) Facet<StudentInterruptions>(student).Giggle->Destroy();
    Facet<StudentInterruptions>(student).Giggle = nullptr;
    // Only a student who was really investigating is sent back to the block, so another
    // destination is not overwritten.
    if (std::exchange(Facet<StudentInterruptions>(student).Investigating, false))
        Facet<StudentMethods>(student).HeadForBlock();
    Facet<StudentInterruptions>(student).InvestigationTimer = 0;
    Facet<StudentInterruptions>(student).InvestigationPhase = 0;
    Facet<StudentInterruptions>(student).ZelvireInnocent = false;
}

// Clears the way for a new reaction. WitnessedMurder is left as it is, while Wet is cleared, which
// is why SetOutAsLoner has to set it again.
void AbandonEverything(StudentScript& student) {
    Facet<StudentMethods>(student).StopMover();
    Facet<StudentMethods>(student).StopFollowing();
    Facet<StudentWitness>(student).WitnessedCorpse = Facet<StudentInterruptions>(student).Investigating =
        Facet<StudentSenses>(student).DiscCheck = Facet<StudentSenses>(student).WalkBack =
            Facet<StudentSenses>(student).Alarmed = false;
    Facet<StudentDay>(student).CanTalk = Facet<StudentWitness>(student).Fleeing = Facet<StudentDay>(student).Routine =
        Facet<StudentWitness>(student).Reacted = Facet<StudentMishaps>(student).Wet = false;
}

void ReturnToDay(StudentScript& student) {
    Facet<StudentMethods>(student).HeadForBlock();
    Facet<StudentMethods>(student).StartMover(kWalkSpeed);
    // The old distance might be small enough to pass for arrival at the new destination, so it is
    // made large until it is measured again.
    Facet<StudentDay>(student).DistanceToDestination = kFarAway;
    Facet<StudentDay>(student).Routine = true;
}

// Routine and Fleeing are switched together, so that the student is not left following both. The
// caller chooses TargetDistance and anything to be said.
void FleeTo(StudentScript& student, Ref<Node> place) {
    Facet<StudentMethods>(student).HeadFor(place);
    Facet<StudentDay>(student).Routine = false;
    Facet<StudentWitness>(student).Fleeing = true;
}

void LiftOff(StudentScript& student) {
    Facet<Behaviour>(student).GetNode().Translate(kUp * kSetOffLift, Space::World);
}

StudentScript* ClassTeacherOf(const StudentScript& student) {
    return IfAtSchool(Facet<StudentSchool>(student).StudentManager->Teachers[Facet<StudentIdentity>(student).Class]);
}

StudentScript* RavozaOf(const StudentScript& student) {
    return IfAtSchool(Facet<StudentSchool>(student).StudentManager->Students[kRavozaID]);
}

// Takes the one place of reporter and returns true, or changes nothing. It is refused if the
// student is no TeachersPet, if somebody has the place, if the police have been called or if the
// class teacher is not at school.
bool VolunteerToReport(StudentScript& student) {
    if (Facet<StudentIdentity>(student).Persona != PersonaType::TeachersPet ||
        Facet<StudentSchool>(student).StudentManager->Reporter || Facet<StudentSchool>(student).Police->Called ||
        !ClassTeacherOf(student)) {
        return false;
    }
    // Filling the place here makes later calls return false, so the student is sent to the teacher
    // once.
    Facet<StudentSchool>(student).StudentManager->Reporter = student;
    Facet<StudentWitness>(student).Reporting = true;
    return true;
}

void MarkCorpseLocation(const StudentScript& onlooker, const Vec3& corpse) {
    StudentManagerScript& manager = *Facet<StudentSchool>(onlooker).StudentManager;
    // The mark goes one unit from the corpse, on the onlooker's side and level with it. With the
    // corpse at 0, 0, 0 and the onlooker at 3, 1, 4, it lands at 0.6, 0, 0.8.
    manager.CorpseLocation->SetPosition(corpse + Normalized(Flat(Facet<StudentMethods>(onlooker).Position() - corpse)));
    manager.LowerCorpsePosition();
}

void UncountWitness(StudentScript& student) {
    // The flag is cleared as it is read, so each counted witness is taken off the total once, even
    // if this is called again.
    if (std::exchange(Facet<StudentWitness>(student).CountedAsWitness, false))
        --Facet<StudentSchool>(student).Police->Witnesses;
}

// Hands the view from the orbit camera to the shoulder camera and stops the student while it is
// shown.
void BeginNoticedShot(StudentScript& student) {
    Facet<StudentSchool>(student).ShoulderCamera->SetEnabled(true);
    Facet<StudentSchool>(student).ShoulderCamera->Noticed = true;
    Facet<ZelvireScreen>(Facet<StudentSchool>(student).Zelvire).OrbitCamera->SetEnabled(false);
    Facet<StudentDay>(student).Stop = true;
}

}  // namespace zv
