/*
 * Takes her from key to open case: picking up the key enables the case's prompt, and using that
 * spends the key and swings the lid over the following frames.
 */
#include "crime/witness/katana_case_script.h"

#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "player/items/inventory_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_school.h"

namespace zv {
namespace {

constexpr float kOpenAngle = -180;
constexpr float kOpenEnough = -179.9f;

}  // namespace

void KatanaCaseScript::Start() {
    // Off until the key is taken, which is what keeps the case locked.
    CasePrompt->SetEnabled(false);
}

void KatanaCaseScript::Update() {
    if (Key->IsActiveSelf() && KeyPrompt->Fired()) {
        Facet<ZelvireSchool>(KeyPrompt->Zelvire).Inventory->CaseKey = true;
        KeyPrompt->Withdraw();
        CasePrompt->SetEnabled(true);
        Key->SetActive(false);
        PlaySound("case_key");
    }
    if (CasePrompt->Fired()) {
        Facet<ZelvireSchool>(KeyPrompt->Zelvire).Inventory->CaseKey = false;
        Open = true;
        CasePrompt->Withdraw();
        PlaySound("case_open");
    }
    if (!Open) return;
    Ease(Rotation, kOpenAngle);
    Door->SetLocalRoll(Rotation);
    // Easing slows down as it nears -180, so -179.95 counts as open and ends the updates.
    if (Rotation < kOpenEnough) SetEnabled(false);
}

}  // namespace zv
