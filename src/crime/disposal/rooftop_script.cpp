#include "crime/disposal/rooftop_script.h"

#include "crime/disposal/incinerator_script.h"
#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "engine/scripting.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_script.h"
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
    if (z.Dropping) return;
    if (!(z.Carrying || z.Dragging) || !MyCollider->Contains(z.Position())) {
        if (Prompt->IsEnabled()) Prompt->Withdraw();
        return;
    }
    Prompt->SetEnabled(true);
    Prompt->GetNode().SetPosition(z.Position() + kUp * kPromptHeight);
    if (!Prompt->Fired()) return;
    DropSpot->SetZ(z.Position().z);
    z.CharacterAnimation->CrossFade(z.Carrying ? "f02_carryIdleA_00" : "f02_dragIdle_00");
    z.DropSpot = DropSpot;
    z.Dropping = true;
    z.CanMove = false;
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
    ++Incinerator->Corpses;
    GetNode().Destroy();
}

}  // namespace zv
