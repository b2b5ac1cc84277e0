#include "school/senses/giggle_script.h"

#include "engine/animation/animation.h"
#include "engine/scripting.h"
#include "school/student/student_script.h"

namespace zv {
namespace {

constexpr float kGiggleScale = 500;

bool IsTakenUp(const StudentScript& student) {
    return student.Giggle || student.ZelvireVisible || student.Distracted || student.Investigating ||
           student.Confessing || student.Meeting || student.TurnOffRadio || student.Fleeing;
}

}  // namespace

void GiggleScript::OnCreate() {
    HearingDisc::OnCreate();
    Spread(kGiggleScale);
}

void GiggleScript::OnTriggerEnter(Collider& other) {
    StudentScript* student = Distracted ? nullptr : Hearer(other);
    if (!student || IsTakenUp(*student) || !IsFreeToLook(*student)) return;

    Student = student;
    Distracted = true;
    student->CharacterAnimation->CrossFade(student->IdleAnim);
    student->Giggle = Giggle = Instantiate(*EmptyGameObject, WithY(GetNode().Position(), student->Position().y));
    if (student->Nemesis) return;
    student->StopMover();
    student->InvestigationPhase = student->ReadPhase = 0;
    student->InvestigationTimer = 0;
    student->Investigating = student->DiscCheck = true;
    student->Routine = false;
    HideAll({student->OccultBook, student->SmartPhone, student->Phone, student->Pen});
}

}  // namespace zv
