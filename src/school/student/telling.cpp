// The social butterfly phones the police from a hiding place; the lovestruck student runs to tell Ravoza.

#include "crime/police/heartbroken_script.h"
#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/render/camera.h"
#include "engine/scripting.h"
#include "player/camera/orbit_camera.h"
#include "player/camera/shoulder_camera_script.h"
#include "player/zelvire/zelvire_script.h"
#include "school/audio/jukebox_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/fleeing.h"
#include "school/student/reactions.h"
#include "school/student/student_script.h"
#include "social/subtitles/subtitle_type.h"

namespace zv {
namespace {

constexpr float kTellingTime = 5;

void PhonePolice(StudentScript& student) {
    StudentManagerScript& manager = *student.StudentManager;
    if (!student.Phone->IsActiveSelf()) {
        if (manager.Reporter || student.Police->Called) {
            student.ReportTimer = kTellingTime;
        } else {
            student.CharacterAnimation->CrossFade(student.SocialReportAnim);
            student.Say(SubtitleType::SocialReport, 1, kTellingTime);
            manager.Reporter = student;
            student.Phone->SetActive(true);
        }
    }
    if (!TimerPassed(student.ReportTimer, kTellingTime)) return;
    if (manager.Reporter == student) student.Police->Called = student.Police->Show = true;
    student.CharacterAnimation->CrossFade(student.ParanoidAnim);
    student.Phone->SetActive(false);
    student.Halt = false;
    student.ReportPhase = kWatchesOut;
}

void CryOut(StudentScript& student, std::string_view clip, SubtitleType line) {
    student.CharacterAnimation->CrossFade(clip);
    student.Say(line, 1, 5);
    student.SpawnAlarmDisc();
    ++student.ReportPhase;
}

void CutToTheTelling(StudentScript& student) {
    ZelvireScript& zelvire = *student.Zelvire;
    zelvire.Jukebox->GetNode().SetActive(false);
    zelvire.Jukebox->Volume = 0;
    zelvire.MainCamera->SetEnabled(false);
    zelvire.OrbitCamera->SetEnabled(false);
    zelvire.CanMove = false;
    Node& camera = *student.StudentManager->LovestruckCamera;
    camera.AttachTo(student.GetNode(), {1, 1, -1}, {0, -30, 0});
    camera.SetActive(true);
}

void StopRavoza(StudentScript& student, StudentScript& ravoza) {
    ravoza.CharacterAnimation->CrossFade("surprised_00");
    ravoza.StopMover();
    HideAll({ravoza.OccultBook, ravoza.Pen});
    ravoza.ReadPhase = 0;
    ravoza.Routine = false;
    student.CharacterAnimation->CrossFade(student.ScaredAnim);
    if (student.WitnessedMurder) CutToTheTelling(student);
    student.Say(student.WitnessedMurder ? SubtitleType::LovestruckMurderReport : SubtitleType::LovestruckCorpseReport,
                1, kTellingTime);
    student.ReportPhase = kTellsRavoza;
}

void Expose(ZelvireScript& zelvire) {
    zelvire.ShoulderCamera->HeartbrokenCamera->SetActive(true);
    zelvire.Police->Heartbroken->Exposed = true;
    zelvire.CharacterAnimation->CrossFade("f02_down_22");
    zelvire.Collapse = true;
}

void MakeForExit(StudentScript& student) {
    student.HeadFor(student.StudentManager->Exit);
    student.StartMover(kHurrySpeed);
    student.Stride(student.SprintAnim);
}

}  // namespace

void HideAndPhone(StudentScript& student) {
    if (student.ReportPhase <= kFindsHer) student.GetNode().EaseRotation(student.CurrentDestination->Rotation());
    switch (student.ReportPhase) {
        case kPhonesPolice:
            return PhonePolice(student);
        case kWatchesOut:
            if (student.WitnessedMurder && (!student.SawMask || student.Zelvire->Mask)) student.LookForZelvire();
            return;
        case kFindsHer:
            // The spot must not turn it away from her again.
            student.Halt = true;
            return CryOut(student, student.SocialFearAnim, SubtitleType::SocialFear);
        case kCowers:
            FaceZelvire(student);
            if (student.Zelvire->Attacking) student.LookForZelvire();
            return;
        case kSeesHerKill:
            student.VisionDistance = 0;
            return CryOut(student, student.SocialTerrorAnim, SubtitleType::SocialTerror);
        default:
            return;
    }
}

void TellRavoza(StudentScript& student) {
    if (student.ReportPhase >= kLeavesSchool) return;
    StudentScript* ravoza = RavozaOf(student);
    // Once the scene of the telling has begun, she is waiting on its end.
    const bool exposing = student.ReportPhase == kTellsRavoza && student.StudentManager->LovestruckCamera->IsActive();
    if (!ravoza || (ravoza->Fleeing && !exposing)) {
        student.ReportPhase = kLeavesSchool;
        return MakeForExit(student);
    }
    if (student.ReportPhase == kRunsToRavoza) return StopRavoza(student, *ravoza);

    student.TurnTo(ravoza->Position());
    ravoza->TurnTo(student.Position());
    if (!TimerPassed(student.ReportTimer, kTellingTime)) return;
    student.ReportPhase = kLeavesSchool;
    if (student.WitnessedMurder) return Expose(*student.Zelvire);
    MakeForExit(*ravoza);
    MakeForExit(student);
}

}  // namespace zv
