/*
 * Takes her from the classroom door into a lesson and back, or ends the day. Use settles lateness
 * and reputation first, then chooses between ending the day, a scolding and the fade into class.
 * Transition stays set through the whole lesson: FadeOut selects the way in, then both flags are
 * down while ClassScript runs, and Proceed, raised by ClassScript, selects the way back. The clock
 * is stopped throughout, and SkipLesson moves it to the lesson's end while the screen is dark.
 */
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
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "school/looks/pieces.h"
#include "school/manager/student_manager_script.h"
#include "school/staff/delinquent_manager_script.h"
#include "school/time/class_script.h"
#include "school/time/clock_script.h"
#include "school/time/reputation_script.h"
#include "social/events/rival_morning_event_manager_script.h"
#include "social/notifications/notification_manager_script.h"
#include "social/subtitles/subtitle_script.h"
#include "state/globals/mission_mode_globals.h"
#include "state/globals/player_globals.h"

namespace zv {
namespace {

/// From each of these hours on she is one grade later.
constexpr float kMorningLateness[] = {8.52f, 10, 11, 12};
constexpr float kAfternoonLateness[] = {13.52f, 14, 14.5f, 15};
// That is 36 game seconds, or about 6 real seconds at the clock's default speed.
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

// The notice is due only in a short window after the hour, so a clock that jumps well past it, as
// SkipLesson makes it do, raises no late report.
void PortalScript::ReportLateness() {
    const auto report = [&](float hour, bool& reported) {
        const bool due =
            Clock->HourTime > hour && Clock->HourTime < hour + kNoticeHours && !Facet<ZelvireState>(Zelvire).InClass;
        // The flag is touched only when the notice is due, so an early frame cannot use it up.
        if (due && !std::exchange(reported, true))
            Facet<ZelvireSchool>(Zelvire).NotificationManager->DisplayNotification(NotificationType::Late);
    };
    report(kMorningLateness[0], late_report1_);
    report(kAfternoonLateness[0], late_report2_);
}

void PortalScript::CheckForLateness() {
    const float hour = Clock->HourTime;
    // Going home is no lateness: the last lesson's penalty was paid when she came in.
    if (hour >= kCleaningHour) return;
    const auto& grades = hour < kLunchHour ? kMorningLateness : kAfternoonLateness;
    // Counts the thresholds already reached. At 10:30 these are 8.52 and 10, so Late is 2 and 10
    // points of reputation are lost.
    Late = static_cast<int>(std::ranges::count_if(grades, [&](float from) { return hour >= from; }));
    Reputation->PendingRep -= kLatenessPenalty * static_cast<float>(Late);
}

void PortalScript::Use() {
    CheckForLateness();
    // Folds in the penalty just added before Reputation is tested below, so being late can itself
    // be what ends the day.
    Reputation->UpdateRep();
    const bool school_is_over = Clock->HourTime >= kCleaningHour;
    if (Police->PoisonScene || Police->CorpsesInView() > 0 || Reputation->Reputation <= kRuinedReputation ||
        school_is_over || Police->Show) {
        EndDay();
    } else if (Late > 0) {
        // No fade is started in this branch; the view passes from the orbit camera to the shoulder
        // camera for the scolding.
        Facet<ZelvireSchool>(Zelvire).Subtitle->UpdateLabel(SubtitleType::TeacherLateReaction, Late, kScoldingSeconds);
        Facet<ZelvireScreen>(Zelvire).OrbitCamera->SetEnabled(false);
        Facet<ZelvireScreen>(Zelvire).ShoulderCamera->Scolding = true;
        Facet<ZelvireScreen>(Zelvire).ShoulderCamera->Teacher = Teacher;
    } else {
        ClassDarkness->SetEnabled(true);
        Transition = FadeOut = true;
    }
    Clock->StopTime = true;

    Facet<ZelvireRig>(Zelvire).CharacterAnimation->CrossFade("f02_idleShort_00");
    Facet<ZelvireState>(Zelvire).ZelvireVision = Facet<ZelvireActions>(Zelvire).CanMove = false;
    // Going home must not mark her as in class or end the morning's events.
    if (school_is_over) return;
    Facet<ZelvireState>(Zelvire).InClass = true;
    EndMorningEvents();
}

void PortalScript::EndMorningEvents() {
    for (const Ref<RivalMorningEventManagerScript>& event : MorningEvents) {
        if (event->IsEnabled()) event->EndEvent();
    }
}

void PortalScript::EndDay() {
    StudentManager->StopMoving();
    Facet<ZelvireMethods>(Zelvire).StopLaughing();
    // Needed here as well as in Use, because ReputationScript calls EndDay directly.
    Clock->StopTime = true;
    Police->Darkness->SetEnabled(true);
    Police->FadeOut = true;
}

void PortalScript::FadeIntoClass() {
    // The changes below wait for full darkness, so the camera switch and the putting away of a
    // weapon are not seen.
    if (!ClassDarkness->FadeTo(1)) return;
    if (Facet<ZelvireMethods>(Zelvire).Armed()) Facet<ZelvireMethods>(Zelvire).Unequip();
    Show(HeartbeatCamera, false);
    // Dropping FadeOut keeps this step from repeating, and with Proceed down too the portal waits
    // for ClassScript.
    FadeOut = Proceed = false;
    Facet<ZelvireScreen>(Zelvire).OrbitCamera->SetEnabled(false);
    PromptBar->Open({.UpDown = "Choose", .LeftRight = "Allocate"});

    // With the charm and Late at 3 she gets 10 - 3 = 7 points. Late is at most 4, so at least one
    // point remains. The count must be set before UpdateLabel, which prints it.
    Class->StudyPoints = (PlayerGlobals::CharmEquipped == kStudyCharm ? kCharmedStudyPoints : kStudyPoints) - Late;
    Class->UpdateLabel();
    Class->GetNode().SetActive(true);
    Class->Show = true;
    if (Police->Show) Police->Timer = 0.000001f;
}

void PortalScript::SkipLesson() {
    Show(HeartbeatCamera);
    Facet<ZelvireMethods>(Zelvire).FixCamera();
    Facet<ZelvireScreen>(Zelvire).OrbitCamera->SetEnabled(false);

    const float end = (Clock->HourTime < kLunchHour ? kLunchHour : kCleaningHour) * kMinutesPerHour;
    // Must come before SetTime, as it needs the old time: from 9:00 to 13:00 the incinerator's
    // timer loses 240 minutes.
    Facet<ZelvireSchool>(Zelvire).Incinerator->Timer -= end - Clock->PresentTime;
    DelinquentManager->CheckTime();
    Clock->DeactivateTrespassZones();
    Clock->SetTime(end);
    Facet<ZelvireSchool>(Zelvire).NotificationManager->PassBells(Clock->HourTime);
    // Enters the new period directly, so UpdatePeriod has nothing to catch up on, and it needs the
    // hour set above.
    Clock->AnnouncePeriod();
    StudentManager->AttendClass();
}

void PortalScript::FadeBackIn() {
    // True only while the screen is still fully dark. The fade on the next line then lowers the
    // alpha, which keeps the lesson from being skipped twice.
    if (ClassDarkness->Alpha() >= 1) SkipLesson();
    if (!ClassDarkness->FadeTo(0)) return;
    ClassDarkness->SetEnabled(false);
    Facet<ZelvireScreen>(Zelvire).OrbitCamera->SetEnabled(true);
    Clock->StopTime = Facet<ZelvireState>(Zelvire).InClass = Transition = false;
    Facet<ZelvireActions>(Zelvire).CanMove = true;
    StudentManager->ResumeMovement();
    // Swaps the headmaster's presence after each lesson rather than setting it, so two lessons
    // bring it back to where it was.
    if (!MissionModeGlobals::MissionMode) Headmaster->SetActive(!Headmaster->IsActiveSelf());
}

void PortalScript::UpdatePrompt() {
    if (Clock->HourTime <= kCleaningHour) {
        const ZelvireScript& zelvire = *Zelvire;
        // Checked every frame until cleaning time, so drawing a weapon, being bloodied or losing
        // sanity withdraws the prompt at once, and recovering restores it.
        const bool presentable = !Facet<ZelvireMethods>(zelvire).Armed() &&
                                 Facet<ZelvireMethods>(zelvire).Bloodiness() == 0 &&
                                 Facet<ZelvireMethods>(zelvire).Sanity() >= kSaneEnoughForClass;
        const bool busy = Facet<ZelvireActions>(zelvire).Attacking || Facet<ZelvireState>(zelvire).Dragging ||
                          Facet<ZelvireState>(zelvire).Chased;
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
