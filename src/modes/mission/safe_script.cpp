/*
 * Runs a one-way chain of prompts: the key's prompt enables the safe's, that one enables the
 * contents' collider, and the last marks the documents stolen. Those enabled flags are the only
 * record of progress, so Start must clear both.
 */
#include "modes/mission/safe_script.h"

#include "engine/physics/collider.h"
#include "engine/scripting.h"
#include "modes/mission/mission_mode_script.h"
#include "player/items/inventory_script.h"
#include "player/prompts/prompt_script.h"

namespace zv {
namespace {

constexpr float kSwingRate = 10;
constexpr float kShut = 1;

}  // namespace

void SafeScript::Start() {
    ContentsPrompt->MyCollider->SetEnabled(false);
    SafePrompt->SetEnabled(false);
}

void SafeScript::Update() {
    if (Key->IsActive() && KeyPrompt->Fired(kPromptA)) {
        Inventory->SafeKey = true;
        SafePrompt->SetEnabled(true);
        Key->SetActive(false);
    }
    if (SafePrompt->IsEnabled() && SafePrompt->Fired(kPromptA)) {
        Inventory->SafeKey = false;
        ContentsPrompt->MyCollider->SetEnabled(true);
        Open = true;
        SafePrompt->Withdraw();
    }
    if (ContentsPrompt->MyCollider->IsEnabled() && ContentsPrompt->Fired(kPromptA)) {
        MissionMode->DocumentsStolen = true;
        SetEnabled(false);
        ContentsPrompt->Withdraw();
        ContentsPrompt->GetNode().SetActive(false);
    }
    if (Open) {
        // The factor is held to 1 on long frames: 0.2 s at rate 10 would give 2 and overshoot.
        Rotation = Lerp(Rotation, 0, std::min(1.0f, kSwingRate * Time::Delta()));
        const Vec3 angles = Door->LocalEulerAngles();
        Door->SetLocalEulerAngles({angles.x, Rotation, angles.z});
        // Lerp only nears 0, so under 1 degree counts as shut.
        if (Rotation < kShut) Open = false;
    }
}

}  // namespace zv
