#include "school/student/lunch.h"

#include "crime/bodies/ragdoll_script.h"
#include "engine/animation/animation.h"
#include "engine/scripting.h"
#include "player/prompts/prompt_script.h"
#include "school/looks/pieces.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_script.h"

namespace zv {
namespace {

constexpr std::string_view kPoisonDeathClip = "f02_poisonDeath_00";
constexpr float kDropsLunchTime = 17.5f;

void ShowLunch(const StudentScript& student, bool shown) {
    student.Bento->SetActive(shown);
    ShowAll(student.Chopsticks, shown);
}

void FeelSick(StudentScript& student) {
    if (!std::exchange(student.Distracted, true)) {
        student.CharacterAnimation->AlwaysAnimate = true;
        student.CanTalk = false;
    }
    if (!student.PlayThrough(student.EmeticAnim)) return;

    student.WalkAnim = "f02_stomachPainWalk_00";
    student.CharacterAnimation->AlwaysAnimate = false;
    student.HeadFor(student.StudentManager->FemaleVomitSpot);
    student.StartMover(kSickWalkSpeed);
    student.Stride(student.WalkAnim);
    student.DistanceToDestination = kFarAway;
    student.Routine = false;
    student.Vomiting = student.Private = true;
    ShowLunch(student, false);
}

void DieOfPoison(StudentScript& student) {
    const Ref<StudentScript> ravoza = student.StudentManager->Students[kRavozaID];
    if (!std::exchange(student.Distracted, true)) {
        if (ravoza) {
            ravoza->CharacterAnimation->CrossFade("witnessPoisoning_00");
            ravoza->Distracted = true;
            ravoza->Routine = false;
        }
        student.CharacterAnimation->AlwaysAnimate = true;
        student.Ragdoll->Poisoned = true;
        student.Prompt->Withdraw();
    }

    const ClipState& death = student.CharacterAnimation->CrossFade(kPoisonDeathClip);
    if (death.Time >= kDropsLunchTime && student.Bento->IsActiveSelf()) {
        if (ravoza) ShowLunch(*ravoza, false);
        ShowLunch(student, false);
    }
    if (death.Finished()) {
        student.BecomeRagdoll();
        student.DeathType = DeathType::Poison;
    }
}

}  // namespace

void EatLunch(StudentScript& student) {
    if (!student.Ragdoll->Poisoned && !student.Bento->IsActiveSelf()) {
        student.Bento->SetLocalPosition({-0.025f, -0.105f, 0}).SetLocalEulerAngles({0, 165, 82.5f});
        student.Lid->SetActive(false);
        ShowLunch(student, true);
    }
    if (student.Emetic) {
        FeelSick(student);
    } else if (student.Lethal) {
        DieOfPoison(student);
    } else {
        student.CharacterAnimation->CrossFade(student.EatAnim);
    }
}

}  // namespace zv
