// Which of talking and attacking each student's prompt offers.

#include "crime/hiding/container_script.h"
#include "crime/hiding/trash_can_script.h"
#include "engine/scripting.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_script.h"

namespace zv {
namespace {

void Offer(PromptScript& prompt, std::string_view label) {
    prompt.SetLabel(kPromptA, label);
    prompt.HideButton[kPromptA] = false;
}

void OfferToSlave(PromptScript& prompt, const ZelvireScript& zelvire) {
    const bool can_give = zelvire.Armed() && zelvire.EquippedWeapon()->Concealable;
    prompt.SetLabel(kPromptA, can_give ? "     Give Weapon" : "");
    prompt.HideButton[kPromptA] = !can_give;
}

/// `in_full` also minds followers, her mask and food.
void OfferTalkAndAttack(const StudentScript& student, const ZelvireScript& zelvire, bool in_full) {
    PromptScript& prompt = *student.Prompt;
    const bool hands_busy = zelvire.Dragging || zelvire.PickUp || zelvire.Chased;
    const bool feeding = in_full && zelvire.PickUp && zelvire.PickUp->Food > 0;
    if (feeding) {
        prompt.SetLabel(kPromptA, "     Feed");
    } else if (!in_full || !student.Following) {
        prompt.SetLabel(kPromptA, "     Talk");
    }

    const bool approachable = feeding || (!hands_busy && !(in_full && zelvire.Mask));
    const bool shaken = student.WitnessedMurder || student.WitnessedCorpse || student.Private;
    const bool alarming = zelvire.Armed() || zelvire.NearBodies > 0 || zelvire.Sanity() < kLowSanity;
    prompt.HideButton[kPromptA] = !approachable || shaken || alarming || student.Teacher;
    prompt.HideButton[kPromptX] = hands_busy || !zelvire.Armed();
    prompt.Attack = zelvire.Armed();
}

void OfferModes(const StudentManagerScript& manager, PromptScript& prompt) {
    if (manager.Sans) Offer(prompt, "     Psychokinesis");
    if (manager.Pose) Offer(prompt, "     Pose");
}

}  // namespace

void StudentManagerScript::UpdateStudents() {
    ForEachStudent(2, [&](StudentScript& student) {
        PromptScript& prompt = *student.Prompt;
        if (student.GetNode().IsActive()) {
            if (!student.Safe)
                student.Slave ? OfferToSlave(prompt, *Zelvire) : OfferTalkAndAttack(student, *Zelvire, true);
            if (NoSpeech && !student.Armband->IsActiveSelf()) prompt.HideButton[kPromptA] = true;
        }
        OfferModes(*this, prompt);
    });
    Container->UpdatePrompts();
    TrashCan->UpdatePrompt();
}

void StudentManagerScript::UpdateMe(int id) {
    if (id <= kRavozaID || !Students[id]) return;
    const StudentScript& student = *Students[id];
    if (!student.Safe) OfferTalkAndAttack(student, *Zelvire, false);
    OfferModes(*this, *student.Prompt);
    if (NoSpeech) student.Prompt->HideButton[kPromptA] = true;
}

void StudentManagerScript::EnablePrompts() {
    ForEachStudent(2, [](StudentScript& student) {
        // A body has a prompt of its own.
        if (student.IsEnabled()) student.Prompt->SetEnabled(true);
    });
}

void StudentManagerScript::DisablePrompts() {
    ForEachStudent(2, [](StudentScript& student) { student.Prompt->Withdraw(); });
}

}  // namespace zv
