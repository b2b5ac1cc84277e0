#include "school/student/reactions.h"

#include "crime/bodies/ragdoll_script.h"
#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/navigation/obstacles.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scripting.h"
#include "player/camera/orbit_camera.h"
#include "player/camera/shoulder_camera_script.h"
#include "player/zelvire/zelvire_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_script.h"
#include "social/talk/dialogue_wheel_script.h"

namespace zv {
namespace {

constexpr float kInstantAlarm = 200;

StudentScript* IfAtSchool(const Ref<StudentScript>& student) {
    return student && student->Alive() && student->GetNode().IsActive() ? student.Get() : nullptr;
}

}  // namespace

Vec3 PositionOf(const RagdollScript& corpse) {
    return corpse.AllColliders[0]->GetNode().Position();
}

void AlarmAtOnce(StudentScript& student, AlarmCause cause) {
    student.Alarm = kInstantAlarm;
    NoteCause(student, cause);
}

void NoteCause(StudentScript& student, AlarmCause cause) {
    if (student.DetectionMarker) student.DetectionMarker->Cause = cause;
}

void DrainAlarm(StudentScript& student) {
    student.Alarm -= kAlarmThreshold / student.Paranoia * Time::Delta();
}

void HideMarker(StudentScript& student) {
    student.Alarm = 0;
    if (student.DetectionMarker) student.DetectionMarker->Hide();
}

bool SeesZelvire(const StudentScript& student) {
    return student.CanSeeObject(student.Zelvire->GetNode(), student.Zelvire->HeadPosition());
}

void FaceZelvire(StudentScript& student) {
    student.TurnTo(student.Zelvire->Hips->Position());
}

void FaceCorpse(StudentScript& student) {
    if (student.Corpse && student.Corpse->AllColliders[0]) student.TurnTo(PositionOf(*student.Corpse));
}

void StopSmiling(StudentScript& student) {
    if (!student.Male) (*student.CharacterAnimation)["f02_smile_00"].Weight = 0;
}

void BreakOffTalk(StudentScript& student) {
    if (!student.Talking) return;
    student.DialogueWheel->End();
    student.Hearts->EmissionEnabled = false;
    student.StartMover();
    student.Obstacle->SetEnabled(false);
    student.Talking = student.Waiting = false;
    student.StudentManager->EnablePrompts();
}

void ReleaseDistractionTarget(StudentScript& student) {
    if (!student.DistractionTarget) return;
    StudentScript& target = *student.DistractionTarget;
    target.TargetedForDistraction = false;
    if (target.Distraction != student.GetNode()) return;
    target.Distraction = nullptr;
    target.SpeechLines->Stop();
    target.Distracted = false;
    target.CanTalk = true;
    if (target.Dying || target.Wet || !target.Alive()) return;
    target.StartMover(kWalkSpeed);
    target.Routine = true;
}

void DropInvestigation(StudentScript& student) {
    if (student.Giggle) student.Giggle->Destroy();
    student.Giggle = nullptr;
    if (std::exchange(student.Investigating, false)) student.HeadForBlock();
    student.InvestigationTimer = 0;
    student.InvestigationPhase = 0;
    student.ZelvireInnocent = false;
}

void AbandonEverything(StudentScript& student) {
    student.StopMover();
    student.StopFollowing();
    student.WitnessedCorpse = student.Investigating = student.DiscCheck = student.WalkBack = student.Alarmed = false;
    student.CanTalk = student.Fleeing = student.Routine = student.Reacted = student.Wet = false;
}

void ReturnToDay(StudentScript& student) {
    student.HeadForBlock();
    student.StartMover(kWalkSpeed);
    student.DistanceToDestination = kFarAway;
    student.Routine = true;
}

void FleeTo(StudentScript& student, Ref<Node> place) {
    student.HeadFor(place);
    student.Routine = false;
    student.Fleeing = true;
}

StudentScript* ClassTeacherOf(const StudentScript& student) {
    return IfAtSchool(student.StudentManager->Teachers[student.Class]);
}

StudentScript* RavozaOf(const StudentScript& student) {
    return IfAtSchool(student.StudentManager->Students[kRavozaID]);
}

bool VolunteerToReport(StudentScript& student) {
    if (student.Persona != PersonaType::TeachersPet || student.StudentManager->Reporter || student.Police->Called ||
        !ClassTeacherOf(student)) {
        return false;
    }
    student.StudentManager->Reporter = student;
    student.Reporting = true;
    return true;
}

void MarkCorpseLocation(const StudentScript& onlooker, const Vec3& corpse) {
    StudentManagerScript& manager = *onlooker.StudentManager;
    manager.CorpseLocation->SetPosition(corpse + Normalized(Flat(onlooker.Position() - corpse)));
    manager.LowerCorpsePosition();
}

void UncountWitness(StudentScript& student) {
    if (std::exchange(student.CountedAsWitness, false)) --student.Police->Witnesses;
}

void BeginNoticedShot(StudentScript& student) {
    student.ShoulderCamera->SetEnabled(true);
    student.ShoulderCamera->Noticed = true;
    student.Zelvire->OrbitCamera->SetEnabled(false);
    student.Stop = true;
}

}  // namespace zv
