#include "school/time/portal_script.h"

#include "crime/disposal/incinerator_script.h"
#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/camera/orbit_camera.h"
#include "player/camera/shoulder_camera_script.h"
#include "player/charms.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_script.h"
#include "school/looks/pieces.h"
#include "school/manager/student_manager_script.h"
#include "school/staff/delinquent_manager_script.h"
#include "school/time/class_script.h"
#include "school/time/clock_script.h"
#include "school/time/reputation_script.h"
#include "social/notifications/notification_manager_script.h"
#include "social/subtitles/subtitle_script.h"
#include "state/globals/mission_mode_globals.h"
#include "state/globals/player_globals.h"

namespace zv {
namespace {

/// From each of these hours on she is one grade later.
constexpr float kMorningLateness[] = {8.52f, 10, 11, 12};
constexpr float kAfternoonLateness[] = {13.52f, 14, 14.5f, 15};
constexpr float kNoticeHours = 0.01f;
constexpr float kLatenessPenalty = 5;
constexpr float kScoldingSeconds = 5.5f;
constexpr int kStudyPoints = 5;
constexpr int kCharmedStudyPoints = 10;
constexpr float kSaneEnoughForClass = 33.333f;
const Vec3 kWayHome(0, 1, -75);
const Vec3 kOutOfReach(0, -10, 0);

}  // namespace

void PortalScript::Start() {
    ClassDarkness->SetEnabled(false);
}

void PortalScript::Update() {
    ReportLateness();
    if (Prompt->Fired()) Use();
    if (Transition && FadeOut) {
        FadeIntoClass();
    } else if (Transition && Proceed) {
        FadeBackIn();
    }
    UpdatePrompt();
}

void PortalScript::ReportLateness() {
    const auto report = [&](float hour, bool& reported) {
        const bool due = Clock->HourTime > hour && Clock->HourTime < hour + kNoticeHours && !Zelvire->InClass;
        if (due && !std::exchange(reported, true))
            Zelvire->NotificationManager->DisplayNotification(NotificationType::Late);
    };
    report(kMorningLateness[0], late_report1_);
    report(kAfternoonLateness[0], late_report2_);
}

void PortalScript::CheckForLateness() {
    const float hour = Clock->HourTime;
    if (hour >= kCleaningHour) return;
    const auto& grades = hour < kLunchHour ? kMorningLateness : kAfternoonLateness;
    Late = static_cast<int>(std::ranges::count_if(grades, [&](float from) { return hour >= from; }));
    Reputation->PendingRep -= kLatenessPenalty * static_cast<float>(Late);
}

void PortalScript::Use() {
    CheckForLateness();
    Reputation->UpdateRep();
    const bool school_is_over = Clock->HourTime >= kCleaningHour;
    if (Police->PoisonScene || Police->CorpsesInView() > 0 || Reputation->Reputation <= kRuinedReputation ||
        school_is_over || Police->Show) {
        EndDay();
    } else if (Late > 0) {
        Zelvire->Subtitle->UpdateLabel(SubtitleType::TeacherLateReaction, Late, kScoldingSeconds);
        Zelvire->OrbitCamera->SetEnabled(false);
        Zelvire->ShoulderCamera->Scolding = true;
        Zelvire->ShoulderCamera->Teacher = Teacher;
    } else {
        ClassDarkness->SetEnabled(true);
        Transition = FadeOut = true;
    }
    Clock->StopTime = true;

    Zelvire->CharacterAnimation->CrossFade("f02_idleShort_00");
    Zelvire->ZelvireVision = Zelvire->CanMove = false;
    if (!school_is_over) Zelvire->InClass = true;
}

void PortalScript::EndDay() {
    StudentManager->StopMoving();
    Zelvire->StopLaughing();
    Clock->StopTime = true;
    Police->Darkness->SetEnabled(true);
    Police->FadeOut = true;
}

void PortalScript::FadeIntoClass() {
    if (!ClassDarkness->FadeTo(1)) return;
    if (Zelvire->Armed()) Zelvire->Unequip();
    Show(HeartbeatCamera, false);
    FadeOut = Proceed = false;
    Zelvire->OrbitCamera->SetEnabled(false);
    PromptBar->Open({.UpDown = "Choose", .LeftRight = "Allocate"});

    Class->StudyPoints = (PlayerGlobals::CharmEquipped == kStudyCharm ? kCharmedStudyPoints : kStudyPoints) - Late;
    Class->UpdateLabel();
    Class->GetNode().SetActive(true);
    Class->Show = true;
    if (Police->Show) Police->Timer = 0.000001f;
}

void PortalScript::SkipLesson() {
    Show(HeartbeatCamera);
    Zelvire->FixCamera();
    Zelvire->OrbitCamera->SetEnabled(false);

    const float end = (Clock->HourTime < kLunchHour ? kLunchHour : kCleaningHour) * kMinutesPerHour;
    Zelvire->Incinerator->Timer -= end - Clock->PresentTime;
    DelinquentManager->CheckTime();
    Clock->DeactivateTrespassZones();
    Clock->SetTime(end);
    Zelvire->NotificationManager->PassBells(Clock->HourTime);
    Clock->AnnouncePeriod();
    StudentManager->AttendClass();
}

void PortalScript::FadeBackIn() {
    if (ClassDarkness->Alpha() >= 1) SkipLesson();
    if (!ClassDarkness->FadeTo(0)) return;
    ClassDarkness->SetEnabled(false);
    Zelvire->OrbitCamera->SetEnabled(true);
    Clock->StopTime = Zelvire->InClass = Transition = false;
    Zelvire->CanMove = true;
    StudentManager->ResumeMovement();
    if (!MissionModeGlobals::MissionMode) Headmaster->SetActive(!Headmaster->IsActiveSelf());
}

void PortalScript::UpdatePrompt() {
    if (Clock->HourTime <= kCleaningHour) {
        const ZelvireScript& zelvire = *Zelvire;
        const bool presentable =
            !zelvire.Armed() && zelvire.Bloodiness() == 0 && zelvire.Sanity() >= kSaneEnoughForClass;
        const bool busy = zelvire.Attacking || zelvire.Dragging || zelvire.Chased;
        const bool commotion = InEvent || StudentManager->Reporter || StudentManager->MurderTakingPlace;
        presentable && !busy && !commotion ? Prompt->SetEnabled(true) : Prompt->Withdraw();
    } else if (!std::exchange(moved_home_, true)) {
        StudentManager->RemovePapersFromDesks();
        GetNode().SetPosition(MissionModeGlobals::MissionMode ? kOutOfReach : kWayHome);
        Prompt->SetLabel(kPromptA, "     Go Home");
        Prompt->SetEnabled(!MissionModeGlobals::MissionMode);
    }
}

}  // namespace zv
