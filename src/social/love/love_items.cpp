/*
 * Handles three props that wait for their prompt to fire and then act once. The headset destroys
 * its node, while the rose bush and the gift spot stay in place, withdraw their prompt and switch
 * themselves off.
 */
#include "social/love/love_items.h"

#include "engine/scripting.h"
#include "player/items/inventory_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_school.h"
#include "social/schemes/schemes_script.h"
#include "state/globals/player_globals.h"

namespace zv {
namespace {

InventoryScript& InventoryOf(const PromptScript& prompt) {
    return *Facet<ZelvireSchool>(prompt.Zelvire).Inventory;
}

}  // namespace

void HeadsetScript::Update() {
    if (!Prompt->Fired()) return;
    InventoryScript& inventory = InventoryOf(*Prompt);
    // Set in the globals as well as in the inventory below, and before the scheme instructions are
    // refreshed.
    PlayerGlobals::Headset = true;
    inventory.Schemes->UpdateInstructions();
    inventory.Headset = true;
    GetNode().Destroy();
}

void RoseBushScript::Update() {
    if (!Prompt->Fired()) return;
    InventoryOf(*Prompt).Rose = true;
    SetEnabled(false);
    Prompt->Withdraw();
}

void LeaveGiftScript::Update() {
    if (!Prompt->Fired()) return;
    Prompt->Withdraw();
    Box->SetActive(true);
    SetEnabled(false);
}

}  // namespace zv
