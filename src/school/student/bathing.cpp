// After a splash: the shock, then washing in the robe and changing into something dry.

#include "engine/animation/animation.h"
#include "engine/navigation/mover.h"
#include "engine/physics/character_controller.h"
#include "engine/render/projector.h"
#include "engine/scripting.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/lockers/tall_locker_script.h"
#include "school/manager/student_manager_script.h"
#include "school/props/light_switch_script.h"
#include "school/student/electrocution.h"
#include "school/student/reactions.h"
#include "school/student/student_script.h"
#include "social/schemes/rival_phone_script.h"
#include "social/subtitles/subtitle_type.h"

namespace zv {
namespace {

// Starts at 1 because GetWet sets SplashPhase to 1.
enum SplashReactionPhase { kStunned = 1, kComplains, kOffToChange };

constexpr float kStunnedTime = 2;
// Counted from the splash and not from the first complaint, so the second comes ten seconds after
// the first.
constexpr float kSplashTime = 12;
constexpr float kStandingRadius = 0.12f;
constexpr float kMissingPhoneTime = 6;

void GropeForSwitch(StudentScript& student) {
    LightSwitchScript& light_switch = *student.LightSwitch;
    if (light_switch.IsSabotaged()) {
        light_switch.Prompt->Withdraw();
        student.Prompt->Withdraw();
    }
    student.Say(SubtitleType::LightSwitchReaction, 1, 5);
    student.HeadFor(light_switch.ElectrocutionSpot);
    student.StartMover(kWalkSpeed);
    // This phase has no case in Bathe; InDarkness makes UpdateBathing call TryLightSwitch instead.
    student.BathePhase = kGoesToSwitch;
    student.InDarkness = true;
}

void ChangeInto(StudentScript& student, SchoolwearType clothes) {
    TallLockerScript& locker = *student.StudentManager->CommunalLocker;
    // It serves one at a time, and would forget the first for the second.
    if (locker.SteamCountdown) {
        // The phase isn't advanced, so the student waits here and tries again on the next call.
        student.StopMover();
        student.CharacterAnimation->CrossFade(student.IdleAnim);
        return;
    }
    locker.Student = student;
    locker.Open = true;
    locker.SpawnSteam();
    student.Pathfinding->Speed = kWalkSpeed;
    // This only records the choice; ChangeSchoolwear is what puts the clothes on.
    student.Schoolwear = clothes;
    // Both visits to the locker share this step, so it relies on the order of the phases: each
    // visit must be followed by its own dressing phase.
    ++student.BathePhase;
}

void GoToBath(StudentScript& student) {
    StudentManagerScript& manager = *student.StudentManager;
    manager.CommunalLocker->Open = false;
    student.CharacterAnimation->CrossFade(student.WalkAnim);
    student.HeadFor(student.BatheFast ? manager.FastBatheSpot : manager.BatheSpot);
    student.StartMover();
    student.BathePhase = kWashes;
}

// Wet stays set until FinishBath, so an alarm on the way back to the locker still counts as other
// business and doesn't restart the daily round.
void ComeClean(StudentScript& student) {
    student.LiquidProjector->SetEnabled(false);
    student.Bloody = student.Gas = false;
    student.UnWet();
}

// Undoes what Wash set up: the constant animation, the zero radius and, through GoChange,
// Distracted.
void LeaveBath(StudentScript& student) {
    student.CharacterAnimation->AlwaysAnimate = false;
    student.MyController->SetRadius(kStandingRadius);
    student.GoChange();
    student.BathePhase = kReturnsToLocker;
}

// The fast way is a single clip on the stool, after which the student leaves at once. The slow way
// takes three phases: climbing in, soaking and climbing out.
void Wash(StudentScript& student) {
    student.SettleAt(*student.CurrentDestination);
    student.CharacterAnimation->AlwaysAnimate = true;
    student.StopMover();
    if (student.BatheFast) {
        if (!student.PlayThrough("f02_stoolBathing_00")) return;
        ComeClean(student);
        return LeaveBath(student);
    }
    student.MyController->SetRadius(0);
    student.Distracted = true;
    if (student.PlayThrough("f02_bathEnter_00")) student.BathePhase = kSoaks;
}

// Only the rival has a phone to look for; others go straight on to kClean.
void LookForPhone(StudentScript& student) {
    const Ref<RivalPhoneScript> phone = student.StudentManager->CommunalLocker->RivalPhone;
    const bool is_rival = student.StudentID == student.StudentManager->RivalID;
    student.BathePhase = is_rival ? kMissesPhone : kClean;
    if (!is_rival || !phone) return;
    // A phone that is still there is picked up, which here means hiding it. BatheTimer isn't set
    // in that case.
    if (!phone->Stolen) {
        phone->GetNode().SetActive(false);
        return;
    }
    student.CharacterAnimation->CrossFade("f02_losingPhone_00");
    student.Say(student.LostPhoneSubtitleType(), 1, 5);
    student.RealizePhoneIsMissing();
    // The complaint takes five seconds, so the student lingers one second beyond it.
    student.BatheTimer = kMissingPhoneTime;
}

void FinishBath(StudentScript& student) {
    student.StudentManager->CommunalLocker->Open = false;
    if (student.Phase == 1) ++student.Phase;
    // The day is resumed first, so that FleeTo below has the last word on where the student goes.
    ReturnToDay(student);
    student.Wet = false;
    if (!student.FleeWhenClean) return;
    student.TargetDistance = 0;
    FleeTo(student, student.StudentManager->Exit);
}

// Runs only when the student has arrived and is no longer reeling from the splash. Each call
// handles one phase, and those that play a clip move on when it is through.
void Bathe(StudentScript& student) {
    switch (student.BathePhase) {
        case kGoesToLocker:
            return ChangeInto(student, SchoolwearType::Robe);
        // Dressing only holds the student in place; the phase isn't advanced here.
        case kPutsOnRobe:
        case kDresses:
            return student.SettleAt(*student.CurrentDestination);
        case kGoesToBath:
            return GoToBath(student);
        case kWashes:
            return Wash(student);
        case kSoaks:
            if (!student.PlayThrough("f02_bathIdle_00")) return;
            ComeClean(student);
            student.BathePhase = kClimbsOut;
            return;
        case kClimbsOut:
            if (student.PlayThrough("f02_bathExit_00")) LeaveBath(student);
            return;
        case kReturnsToLocker:
            return ChangeInto(student, student.InEvent ? SchoolwearType::Uniform : SchoolwearType::GymWear);
        case kLooksForPhone:
            return LookForPhone(student);
        case kMissesPhone:
            if (Approach(student.BatheTimer, 0)) student.BathePhase = kClean;
            return;
        case kClean:
            return FinishBath(student);
        default:
            return;
    }
}

}  // namespace

void StudentScript::UpdateSplashed() {
    if (Facet<ZelvireActions>(Zelvire).Tripping) FaceZelvire(*this);
    // The splash timer stands still during an alarm, so the complaints come later by as long as it
    // lasts.
    if (Alarmed) return;
    SplashTimer += Time::Delta();
    if (SplashPhase == kStunned && SplashTimer > kStunnedTime) {
        Say(SplashSubtitleType(), Gas ? 5 : Bloody ? 3 : Facet<ZelvireActions>(Zelvire).Tripping ? 7 : 1, 5);
        (*CharacterAnimation)[SplashedAnim].Speed = 0.5f;
        SplashPhase = kComplains;
    } else if (SplashPhase == kComplains && SplashTimer > kSplashTime) {
        Splashed = false;
        // In a dark bathroom the switch comes first, and the second complaint and the walk to
        // change are skipped.
        if (LightSwitch && !LightSwitch->BathroomLight->IsActive()) return GropeForSwitch(*this);
        Say(SplashSubtitleType(), Gas ? 6 : Bloody ? 4 : 2, 5);
        SplashPhase = kOffToChange;
        GoChange();
    }
}

void StudentScript::UpdateBathing() {
    // Farther off than TargetDistance the student only travels; the steps of the bath wait until
    // it has arrived.
    if (DistanceToDestination >= TargetDistance) {
        if (!Pathfinding->CanMove) return;
        // The first trip to the locker is made at a run, as is every trip of one who means to flee
        // once clean.
        const bool hurries = BathePhase == kGoesToLocker || FleeWhenClean;
        Pathfinding->Speed = hurries ? kHurrySpeed : kWalkSpeed;
        Stride(hurries ? SprintAnim : WalkAnim);
    } else if (!Splashed) {
        InDarkness ? TryLightSwitch(*this) : Bathe(*this);
    }
}

}  // namespace zv
