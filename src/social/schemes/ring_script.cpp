/*
 * Lets her pocket the ring or the cigarettes: each moves its scheme on, marks the item in her
 * inventory and removes the prop.
 */
#include "social/schemes/ring_script.h"

#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "player/items/inventory_script.h"
#include "player/prompts/prompt_script.h"
#include "social/schemes/scheme_stage.h"

namespace zv {
namespace {

// The rival's bag waits for exactly these stages before it accepts either item.
constexpr int kRingTaken = 2, kCigsTaken = 3;

}  // namespace

void RingScript::Update() {
    if (!Prompt->Fired()) return;
    SetSchemeStage(SchemesOf(*Prompt), kRingScheme, kRingTaken);
    InventoryOf(*Prompt).Ring = true;
    PlaySound("scheme_pocket");
    GetNode().Destroy();
}

void CigsScript::Update() {
    if (!Prompt->Fired()) return;
    AdvanceSchemeStage(SchemesOf(*Prompt), kSmokeScheme, kCigsTaken);
    InventoryOf(*Prompt).Cigs = true;
    PlaySound("scheme_pocket");
    GetNode().Destroy();
}

}  // namespace zv
