/*
 * Takes a tranquillised body that she drags up to the case, and shuts the lid over it. Update
 * offers the prompt while IsSleeperAtHand holds, and a press runs TakeVictim, which records the
 * victim and raises the lid. Once Open turns false again, Update lowers the lid and puts the
 * figure out of sight.
 */
#include "crime/hiding/tranq_case_script.h"

#include "crime/bodies/ragdoll_script.h"
#include "crime/hiding/lid.h"
#include "engine/audio/audio_source.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_state.h"
#include "school/doors/door_script.h"

namespace zv {
namespace {

constexpr float kReach = 1;
constexpr float kOpenAngle = 135, kShutAngle = 20;

}  // namespace

void TranqCaseScript::Start() {
    Prompt->Withdraw();
}

void TranqCaseScript::Update() {
    if (IsSleeperAtHand()) {
        Prompt->SetEnabled(true);
        if (Prompt->Fired()) TakeVictim();
    } else if (Prompt->IsEnabled()) {
        Prompt->Withdraw();
    }

    if (SwingLid(angle_, Open ? kOpenAngle : 0)) Hinge->SetLocalRoll(angle_);
    // Testing Open matters because the rising lid also passes through angles below 20. The
    // exchange empties figure_, so the latch sounds once for each victim.
    if (figure_ && !Open && angle_ < kShutAngle) {
        std::exchange(figure_, nullptr)->SetActive(false);
        MyAudio->Play("case_latch");
    }
}

bool TranqCaseScript::IsSleeperAtHand() const {
    // Ragdoll is followed below without a null check, so Dragging has to be tested first.
    if (Occupied || !Facet<ZelvireState>(Zelvire).Dragging) return false;
    const Vec3 her = Facet<ZelvireMethods>(Zelvire).Position();
    return her.x > GetNode().Position().x && GetNode().DistanceTo(her) < kReach &&
           Facet<ZelvireHands>(Zelvire).Ragdoll->Get<RagdollScript>()->Tranquil;
}

void TranqCaseScript::TakeVictim() {
    RagdollScript& body = *Facet<ZelvireHands>(Zelvire).Ragdoll->Get<RagdollScript>();
    Facet<ZelvireActions>(Zelvire).TranquilHiding = true;
    Facet<ZelvireActions>(Zelvire).CanMove = false;
    Prompt->Withdraw();
    body.TranqCase = this;
    VictimID = body.StudentID;
    figure_ = body.Character;
    Door->Prompt->SetEnabled(true);
    Door->SetEnabled(true);
    Occupied = Open = true;
    MyAudio->Play("case_open");
}

}  // namespace zv
