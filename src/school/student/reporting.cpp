// A teacher's pet fetches its teacher, who inspects the place and calls the police or calls it a prank.

#include "crime/bodies/ragdoll_script.h"
#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/scripting.h"
#include "school/manager/student_manager_script.h"
#include "school/student/fleeing.h"
#include "school/student/reactions.h"
#include "school/student/student_script.h"
#include "social/subtitles/subtitle_type.h"

namespace zv {
namespace {

using Line = SubtitleType;

enum PetReportPhase { kBlurtsOut, kExplains, kAwaitsVerdict };

/// Waits in this phase for that long, then goes on to `next` and says so.
bool MovesOnAfter(StudentScript& student, float seconds, int next) {
    if (!TimerPassed(student.ReportTimer, seconds)) return false;
    student.ReportTimer = 0;
    student.ReportPhase = next;
    return true;
}

void BlurtOut(StudentScript& pet, StudentScript& teacher) {
    pet.Say(pet.WitnessedCorpse ? Line::PetCorpseReport : Line::PetMurderReport, 2, 3);
    teacher.CharacterAnimation->CrossFade(teacher.IdleAnim);
    teacher.StopMover();
    teacher.Routine = false;
    pet.Halt = true;
    pet.ReportPhase = kExplains;
}

void Explain(StudentScript& pet, StudentScript& teacher) {
    teacher.TurnTo(pet.Position());
    if (!MovesOnAfter(pet, 3, kAwaitsVerdict)) return;
    teacher.MyReporter = pet.GetNode();
    // She answers where she stands, wherever she was going.
    FleeTo(teacher, teacher.GetNode());
}

void GetOverIt(StudentScript& pet) {
    StudentManagerScript& manager = *pet.StudentManager;
    if (manager.Reporter == pet) {
        manager.Reporter = nullptr;
        manager.CorpseLocation->SetPosition(kZero);
        manager.StopFleeing();
        manager.UpdateStudents();
    }
    ReturnToDay(pet);
    pet.TargetDistance = kUsualTargetDistance;
    pet.AlarmTimer = 0;
    pet.WitnessedCorpse = pet.WitnessedMurder = pet.Reporting = pet.Reacted = false;
    pet.Alarmed = pet.Fleeing = pet.Halt = false;
    pet.SetOutlineColor(kAlarmedOutline);
}

void SetOutForScene(StudentScript& teacher) {
    const Ref<Node> scene = teacher.StudentManager->CorpseLocation;
    if (teacher.MyReporter) {
        StudentScript& reporter = *teacher.MyReporter->Get<StudentScript>();
        if (scene->Position() == kZero) MarkCorpseLocation(teacher, reporter.LastKnownCorpse);
        if (!reporter.Teacher) reporter.HeadFor(scene);
        reporter.TargetDistance = 2;
    }
    teacher.HeadFor(scene);
    teacher.TargetDistance = 1;
}

void LookAround(StudentScript& teacher) {
    if (teacher.WitnessedCorpse) {
        const bool poisoned = teacher.Corpse && teacher.Corpse->Poisoned;
        teacher.Say(Line::TeacherCorpseInspection, poisoned ? 2 : 1, poisoned ? 2 : 5);
        teacher.ReportTimer = 0;
        teacher.ReportPhase = kInspectsCorpse;
        return;
    }
    teacher.CharacterAnimation->CrossFade(teacher.IdleAnim);
    if (MovesOnAfter(teacher, 5, kGlaresAtReporter)) teacher.Say(Line::TeacherPrankReaction, 1, 7);
}

void CallPolice(StudentScript& teacher) {
    teacher.CharacterAnimation->CrossFade(teacher.CallAnim);
    if (!MovesOnAfter(teacher, 5, kStandsGuard)) return;
    teacher.CharacterAnimation->CrossFade(teacher.GuardAnim);
    teacher.Phone->SetActive(false);
    teacher.Police->Called = teacher.Police->Show = teacher.Guarding = true;
    teacher.Fleeing = teacher.Reacted = false;
}

void Dismiss(StudentScript& teacher) {
    teacher.Say(Line::PrankReaction, 1, 5);
    if (teacher.MyReporter) teacher.MyReporter->Get<StudentScript>()->ReportPhase = kFalseAlarm;
    teacher.HeadForBlock();
    teacher.ReportTimer = 0;
    teacher.ReportPhase = kFalseAlarm;
}

}  // namespace

void ReportToTeacher(StudentScript& pet) {
    StudentScript* teacher = ClassTeacherOf(pet);
    if (pet.Halt && teacher) pet.TurnTo(teacher->Position());
    if (pet.Reporting && (!teacher || teacher->Alarmed)) {
        pet.HeadFor(pet.Seat);
        pet.ReportPhase = kAwaitsVerdict;
    }

    const bool waits = !pet.Reporting || (pet.ReportPhase >= kAwaitsVerdict && pet.ReportPhase < kFalseAlarm);
    pet.CharacterAnimation->CrossFade(waits ? pet.ParanoidAnim : pet.ScaredAnim);
    if (waits) return;
    if (pet.ReportPhase == kBlurtsOut) {
        BlurtOut(pet, *teacher);
    } else if (pet.ReportPhase == kExplains) {
        Explain(pet, *teacher);
    } else if (MovesOnAfter(pet, 5, kBlurtsOut)) {
        GetOverIt(pet);
    }
}

void LookIntoReport(StudentScript& teacher) {
    switch (teacher.ReportPhase) {
        case kHearsReport:
            teacher.Say(Line::TeacherReportReaction, 1, 3);
            teacher.ReportPhase = kConsidersReport;
            break;
        case kConsidersReport:
            teacher.CharacterAnimation->CrossFade(teacher.IdleAnim);
            if (MovesOnAfter(teacher, 3, kReachesScene)) SetOutForScene(teacher);
            break;
        case kReachesScene:
            LookAround(teacher);
            break;
        case kInspectsCorpse:
            FaceCorpse(teacher);
            teacher.CharacterAnimation->CrossFade(teacher.InspectAnim);
            MovesOnAfter(teacher, 6, kTakesOutPhone);
            break;
        case kTakesOutPhone:
            teacher.Say(Line::TeacherPoliceReport, 1, 5);
            teacher.Phone->SetActive(true);
            teacher.ReportPhase = kCallsPolice;
            break;
        case kCallsPolice:
            CallPolice(teacher);
            break;
        case kGlaresAtReporter:
            if (teacher.MyReporter) teacher.TurnTo(teacher.MyReporter->Position());
            MovesOnAfter(teacher, 7, kScoldsReporter);
            break;
        case kScoldsReporter:
            Dismiss(teacher);
            break;
        case kFalseAlarm:
            teacher.ReportPhase = kHearsReport;
            teacher.Fleeing = false;
            teacher.Routine = true;
            break;
        default:
            break;
    }
}

}  // namespace zv
