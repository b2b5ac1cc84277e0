/*
 * Lets her drop a body over the roof's edge as long as the roof has no fence. RoofFence is read
 * once, at the start: if it is set, the disposal areas destroy themselves and RooftopScript puts
 * the fence in place of the railing. DumpScript works apart from these, and turns its node into
 * one more body in the incinerator's count.
 */
#include "crime/disposal/rooftop_script.h"

#include "crime/disposal/incinerator_script.h"
#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "engine/scripting.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_state.h"
#include "state/globals/school_globals.h"

namespace zv {
namespace {

constexpr float kPromptHeight = 1.66666f;
constexpr float kDumpSeconds = 5;

}  // namespace

void RooftopCorpseDisposalScript::Start() {
    if (SchoolGlobals::RoofFence) GetNode().Destroy();
}

void RooftopCorpseDisposalScript::Update() {
    ZelvireScript& z = *Zelvire;
    // While a drop is under way nothing here changes, so it cannot be started a second time.
    if (Facet<ZelvireActions>(z).Dropping) return;
    if (!(Facet<ZelvireState>(z).Carrying || Facet<ZelvireState>(z).Dragging) ||
        !MyCollider->Contains(Facet<ZelvireMethods>(z).Position())) {
        if (Prompt->IsEnabled()) Prompt->Withdraw();
        return;
    }
    Prompt->SetEnabled(true);
    // The prompt has no fixed place: it follows her along the edge, above her position.
    Prompt->GetNode().SetPosition(Facet<ZelvireMethods>(z).Position() + kUp * kPromptHeight);
    if (!Prompt->Fired()) return;
    // Only z follows her. The spot keeps its x and y, and so its place relative to the edge.
    DropSpot->SetZ(Facet<ZelvireMethods>(z).Position().z);
    Facet<ZelvireRig>(z).CharacterAnimation->CrossFade(Facet<ZelvireState>(z).Carrying ? "f02_carryIdleA_00"
                                                                                       : "f02_dragIdle_00");
    Facet<ZelvireHands>(z).DropSpot = DropSpot;
    Facet<ZelvireActions>(z).Dropping = true;
    Facet<ZelvireActions>(z).CanMove = false;
    Prompt->Withdraw();
}

void RooftopScript::Start() {
    if (!SchoolGlobals::RoofFence) return;
    for (const Ref<Node>& area : DumpPoints) {
        if (area) area->SetActive(false);
    }
    Railing->SetActive(false);
    Fence->SetActive(true);
}

void DumpScript::Update() {
    if (!TimerPassed(Timer, kDumpSeconds)) return;
    // The node is destroyed right after the count, so that each one adds a single body.
    ++Incinerator->Corpses;
    GetNode().Destroy();
}

}  // namespace zv
