/*
 * Plays a student's meal and turns it into sickness or death if the lunch was tampered with.
 * EatLunch is called step after step: it lays out the box if needed, then hands over to one of
 * three courses. The two bad ones use Distracted to do their opening work once, then wait on a
 * clip before moving on. What is shown of the lunch is also a state, since the box's active flag
 * decides whether to set it out and whether it is still to be dropped.
 */
#include "school/student/lunch.h"

#include "crime/bodies/ragdoll_script.h"
#include "engine/animation/animation.h"
#include "engine/scripting.h"
#include "player/prompts/prompt_script.h"
#include "school/looks/pieces.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_day.h"
#include "school/student/student_fate.h"
#include "school/student/student_methods.h"
#include "school/student/student_mishaps.h"
#include "school/student/student_school.h"

namespace zv {
namespace {

constexpr std::string_view kPoisonDeathClip = "f02_poisonDeath_00";
constexpr float kDropsLunchTime = 17.5f;

void ShowLunch(const StudentScript& student, bool shown) {
    Facet<StudentBody>(student).Bento->SetActive(shown);
    ShowAll(Facet<StudentBody>(student).Chopsticks, shown);
}

void FeelSick(StudentScript& student) {
    // The exchange returns the former value, so this block runs on the first step and is skipped
    // on later ones.
    if (!std::exchange(Facet<StudentDay>(student).Distracted, true)) {
        Facet<StudentBody>(student).CharacterAnimation->AlwaysAnimate = true;
        Facet<StudentDay>(student).CanTalk = false;
    }
    // Until the clip has been played through, each step ends here and the student stays put.
    if (!Facet<StudentMethods>(student).PlayThrough(Facet<StudentClips>(student).EmeticAnim)) return;

    Facet<StudentClips>(student).WalkAnim = "f02_stomachPainWalk_00";
    Facet<StudentBody>(student).CharacterAnimation->AlwaysAnimate = false;
    Facet<StudentMethods>(student).HeadFor(Facet<StudentSchool>(student).StudentManager->FemaleVomitSpot);
    Facet<StudentMethods>(student).StartMover(kSickWalkSpeed);
    Facet<StudentMethods>(student).Stride(Facet<StudentClips>(student).WalkAnim);
    // Set far away so that the distance to the old seat is not taken for arrival at the new spot.
    Facet<StudentDay>(student).DistanceToDestination = kFarAway;
    Facet<StudentDay>(student).Routine = false;
    Facet<StudentMishaps>(student).Vomiting = Facet<StudentDay>(student).Private = true;
    ShowLunch(student, false);
}

void DieOfPoison(StudentScript& student) {
    // Ravoza may be absent, so each use below is guarded, and the student's own death goes on
    // without him.
    const Ref<StudentScript> ravoza = Facet<StudentSchool>(student).StudentManager->Students[kRavozaID];
    if (!std::exchange(Facet<StudentDay>(student).Distracted, true)) {
        if (ravoza) {
            Facet<StudentBody>(ravoza).CharacterAnimation->CrossFade("witnessPoisoning_00");
            Facet<StudentDay>(ravoza).Distracted = true;
            Facet<StudentDay>(ravoza).Routine = false;
        }
        Facet<StudentBody>(student).CharacterAnimation->AlwaysAnimate = true;
        Facet<StudentBody>(student).Ragdoll->Poisoned = true;
        Facet<StudentBody>(student).Prompt->Withdraw();
    }

    const ClipState& death = Facet<StudentBody>(student).CharacterAnimation->CrossFade(kPoisonDeathClip);
    // The active flag makes this happen once. A step at 17.4 seconds does nothing, one at 17.6
    // hides both lunches, and later ones find the box already hidden.
    if (death.Time >= kDropsLunchTime && Facet<StudentBody>(student).Bento->IsActiveSelf()) {
        if (ravoza) ShowLunch(*ravoza, false);
        ShowLunch(student, false);
    }
    if (death.Finished()) {
        Facet<StudentMethods>(student).BecomeRagdoll();
        Facet<StudentFate>(student).DeathType = DeathType::Poison;
    }
}

}  // namespace

void EatLunch(StudentScript& student) {
    // Poisoned is set on the first step of DieOfPoison. Without that test the box hidden at 17.5
    // seconds would be set out again on the next step.
    if (!Facet<StudentBody>(student).Ragdoll->Poisoned && !Facet<StudentBody>(student).Bento->IsActiveSelf()) {
        Facet<StudentBody>(student).Bento->SetLocalPosition({-0.025f, -0.105f, 0}).SetLocalEulerAngles({0, 165, 82.5f});
        Facet<StudentBody>(student).Lid->SetActive(false);
        ShowLunch(student, true);
    }
    // Emetic is tested first, so a lunch with both flags makes the student sick and does not kill.
    if (Facet<StudentMishaps>(student).Emetic) {
        FeelSick(student);
    } else if (Facet<StudentMishaps>(student).Lethal) {
        DieOfPoison(student);
    } else {
        Facet<StudentBody>(student).CharacterAnimation->CrossFade(Facet<StudentClips>(student).EatAnim);
    }
}

}  // namespace zv
