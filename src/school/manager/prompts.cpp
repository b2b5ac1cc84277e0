// Which of talking and attacking each student's prompt offers.

#include "crime/hiding/container_script.h"
#include "crime/hiding/trash_can_script.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_state.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_day.h"
#include "school/student/student_identity.h"
#include "school/student/student_talk.h"
#include "school/student/student_witness.h"

namespace zv {
namespace {

void Offer(PromptScript& prompt, std::string_view label) {
    prompt.SetLabel(kPromptA, label);
    prompt.HideButton[kPromptA] = false;
}

// A slave's button offers one thing only, and is hidden unless she holds a weapon that can be
// concealed. `Armed` is tested first, so the equipped weapon is read only when there is one.
void OfferToSlave(PromptScript& prompt, const ZelvireScript& zelvire) {
    const bool can_give =
        Facet<ZelvireMethods>(zelvire).Armed() && Facet<ZelvireMethods>(zelvire).EquippedWeapon()->Concealable;
    prompt.SetLabel(kPromptA, can_give ? "     Give Weapon" : "");
    prompt.HideButton[kPromptA] = !can_give;
}

/// `in_full` also minds followers, her mask and food.
void OfferTalkAndAttack(const StudentScript& student, const ZelvireScript& zelvire, bool in_full) {
    PromptScript& prompt = *Facet<StudentBody>(student).Prompt;
    const bool hands_busy = Facet<ZelvireState>(zelvire).Dragging || Facet<ZelvireHands>(zelvire).PickUp ||
                            Facet<ZelvireState>(zelvire).Chased;
    const bool feeding =
        in_full && Facet<ZelvireHands>(zelvire).PickUp && Facet<ZelvireHands>(zelvire).PickUp->Food > 0;
    // In full, a follower who is not being fed keeps the label it already has, since neither
    // branch applies.
    if (feeding) {
        prompt.SetLabel(kPromptA, "     Feed");
    } else if (!in_full || !Facet<StudentTalk>(student).Following) {
        prompt.SetLabel(kPromptA, "     Talk");
    }

    // Food is itself a pick-up, so carrying it makes `hands_busy` true. Feeding is therefore let
    // through first, past both that test and the mask.
    const bool approachable = feeding || (!hands_busy && !(in_full && Facet<ZelvireHands>(zelvire).Mask));
    const bool shaken = Facet<StudentWitness>(student).WitnessedMurder ||
                        Facet<StudentWitness>(student).WitnessedCorpse || Facet<StudentDay>(student).Private;
    const bool alarming = Facet<ZelvireMethods>(zelvire).Armed() || Facet<ZelvireMotion>(zelvire).NearBodies > 0 ||
                          Facet<ZelvireMethods>(zelvire).Sanity() < kLowSanity;
    // Being approachable is not enough: a shaken or private student, a weapon, a nearby body, low
    // sanity or a teacher each hide the button, even when feeding.
    prompt.HideButton[kPromptA] = !approachable || shaken || alarming || Facet<StudentIdentity>(student).Teacher;
    // Attacking goes by her hands alone, so what the student has seen does not hide it.
    prompt.HideButton[kPromptX] = hands_busy || !Facet<ZelvireMethods>(zelvire).Armed();
    prompt.Attack = Facet<ZelvireMethods>(zelvire).Armed();
}

// Runs after the ordinary offers because it overrides their label and reveals the button again.
// With both modes on, the second call wins and the label is Pose.
void OfferModes(const StudentManagerScript& manager, PromptScript& prompt) {
    if (manager.Sans) Offer(prompt, "     Psychokinesis");
    if (manager.Pose) Offer(prompt, "     Pose");
}

}  // namespace

// Refreshes the prompts of the whole school from her present state, so it has to be called again
// when that state changes. A student that is `Safe` keeps the prompt it has, apart from the
// silence and mode steps that follow.
void StudentManagerScript::UpdateStudents() {
    ForEachStudent(2, [&](StudentScript& student) {
        PromptScript& prompt = *Facet<StudentBody>(student).Prompt;
        if (Facet<Behaviour>(student).GetNode().IsActive()) {
            if (!Facet<StudentDay>(student).Safe)
                Facet<StudentIdentity>(student).Slave ? OfferToSlave(prompt, *Zelvire)
                                                      : OfferTalkAndAttack(student, *Zelvire, true);
            // While there is no speech, only students showing an armband keep this button. The
            // modes come after this line, so what they offer is still shown.
            if (NoSpeech && !Facet<StudentBody>(student).Armband->IsActiveSelf()) prompt.HideButton[kPromptA] = true;
        }
        OfferModes(*this, prompt);
    });
    Container->UpdatePrompts();
    TrashCan->UpdatePrompt();
}

// Refreshes one student with the shorter set of tests, so followers, her mask and food play no
// part. An id up to `kRavozaID` or an empty entry is ignored.
void StudentManagerScript::UpdateMe(int id) {
    if (id <= kRavozaID || !Students[id]) return;
    const StudentScript& student = *Students[id];
    if (!Facet<StudentDay>(student).Safe) OfferTalkAndAttack(student, *Zelvire, false);
    OfferModes(*this, *Facet<StudentBody>(student).Prompt);
    // Here silence comes after the modes, so it hides their offers too.
    if (NoSpeech) Facet<StudentBody>(student).Prompt->HideButton[kPromptA] = true;
}

void StudentManagerScript::EnablePrompts() {
    ForEachStudent(2, [](StudentScript& student) {
        // A body has a prompt of its own.
        if (Facet<Behaviour>(student).IsEnabled()) Facet<StudentBody>(student).Prompt->SetEnabled(true);
    });
}

void StudentManagerScript::DisablePrompts() {
    ForEachStudent(2, [](StudentScript& student) { Facet<StudentBody>(student).Prompt->Withdraw(); });
}

}  // namespace zv
