/*
 * Runs one step of a student's flight: the branches for pinning down and for standing scared come
 * first, then come the exits from school, and only then the run itself. Distance is measured
 * afresh in each step that gets that far, so a change of target made earlier in the step already
 * counts. Within TargetDistance, control passes to Arrive, which picks the next action by persona.
 * Beyond it, speed is set before the running clip is chosen, because that choice depends on the
 * speed.
 */
#include "school/student/fleeing.h"

#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/navigation/mover.h"
#include "engine/navigation/obstacles.h"
#include "engine/scripting.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_state.h"
#include "school/grounds.h"
#include "school/manager/student_manager_script.h"
#include "school/student/reactions.h"
#include "school/student/student_script.h"

namespace zv {
namespace {

constexpr float kOutOfSightY = -2;
constexpr float kGoneY = -100;
constexpr float kStaringTime = 5;

void Run(StudentScript& student) {
    student.StartMover();
    student.Obstacle->SetEnabled(false);
    // A teacher, a student pinning down or a Heroic one runs towards trouble, so these get the
    // chase or sprint clip and the rest get the flee clip.
    const bool resolute = student.Teacher || student.PinningDown || student.Persona == PersonaType::Heroic;
    if (student.Pathfinding->Speed == kChaseSpeed && resolute) {
        student.Stride(student.Male ? "chase_00" : "f02_chase_00");
    } else if (resolute) {
        student.Stride(student.SprintAnim);
    } else {
        student.Stride(student.Male ? "flee_00" : "f02_flee_00");
    }
}

void CloseInToPin(StudentScript& student) {
    const Node& spot = *student.CurrentDestination;
    // Once PinPhase has left 0, distance no longer matters and the student is held at the assigned
    // spot.
    if (student.PinPhase != 0) return student.SettleAt(spot);
    if (student.DistanceToDestination >= 1) return Run(student);
    student.StopMover();
    FaceZelvire(student);
    student.CharacterAnimation->CrossFade(student.ReadyToFightAnim);
    student.MoveTowardsTarget(spot.Position());
}

void StandScared(StudentScript& student) {
    // UpdateFleeing comes here only while AlarmTimer is above 0, so the flags must be cleared in
    // the step that brings it to 0.
    if (Approach(student.AlarmTimer, 0)) student.WalkBack = student.Alarmed = false;
    student.CharacterAnimation->CrossFade(student.ScaredAnim);
    student.StopMover();
    if (student.WitnessedMurder) {
        FaceZelvire(student);
    } else if (student.WitnessedCorpse) {
        FaceCorpse(student);
    }
}

void LeaveSchool(StudentScript& student) {
    using enum PersonaType;
    // OriginalPersona is tested too, because ChoosePersona can have turned an Evil student into a
    // Loner, who would otherwise bring in the police.
    if (student.Persona != Coward && student.Persona != Evil && student.OriginalPersona != Evil) {
        student.Police->Show = true;
        UncountWitness(student);
    }
    student.GetNode().SetY(kGoneY);
    student.GetNode().SetActive(false);
}

// StandRooted makes the student's own node the destination, so the stare happens on the spot.
// After five seconds the exit becomes the target, and the next step measures the distance to it.
void StareThenLeave(StudentScript& student, std::string_view clip) {
    FaceZelvire(student);
    student.CharacterAnimation->CrossFade(clip);
    if (TimerPassed(student.ReactionTimer, kStaringTime)) student.HeadFor(student.StudentManager->Exit);
}

void Arrive(StudentScript& student) {
    student.StopMover();
    if (!student.Halt) {
        const Node& target = *student.Pathfinding->Target;
        // A teacher is only drawn to the target's position, while other students settle at the
        // node itself. Halt, set for those who hide or seek Ravoza, suspends both.
        student.Teacher ? student.MoveTowardsTarget(target.Position()) : student.SettleAt(target);
    }
    switch (student.Persona) {
        case PersonaType::TeachersPet:
            return ReportToTeacher(student);
        case PersonaType::Heroic:
            return Wrestle(student);
        case PersonaType::Coward:
            return StareThenLeave(student, student.CowardAnim);
        case PersonaType::Evil:
            return StareThenLeave(student, student.EvilAnim);
        case PersonaType::SocialButterfly:
            return HideAndPhone(student);
        case PersonaType::Lovestruck:
            return TellRavoza(student);
        case PersonaType::Strict:
            return student.WitnessedMurder ? Apprehend(student) : LookIntoReport(student);
        default:
            return;
    }
}

}  // namespace

void StudentScript::UpdateFleeing() {
    if (PinningDown) return CloseInToPin(*this);
    if (AlarmTimer > 0) return StandScared(*this);

    // VolunteerToReport succeeds only if the class teacher was found, so the pointer can be
    // followed here without another test.
    if (VolunteerToReport(*this)) HeadFor(ClassTeacherOf(*this)->GetNode());
    if (Position().y < kOutOfSightY) return LeaveSchool(*this);
    if (Position().z < kEscapedZ) {
        Prompt->Withdraw();
        Safe = true;
    }

    DistanceToDestination = Pathfinding->Target->DistanceTo(Position());
    if (DistanceToDestination <= TargetDistance) return Arrive(*this);
    Pathfinding->Speed = Facet<ZelvireState>(Zelvire).Chased ? kChaseSpeed : kHurrySpeed;
    if (Facet<ZelvireState>(Zelvire).Chased) Pathfinding->RepathRate = 0;
    Run(*this);
}

}  // namespace zv
