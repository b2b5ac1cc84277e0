/*
 * Offers to plant the cigarettes with A or the ring with B, depending on what she carries and how
 * far each scheme has come. Update refreshes both buttons every frame, and Plant records the new
 * stage and ends the work.
 */
#include "social/schemes/rival_bag_script.h"

#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "player/items/inventory_script.h"
#include "player/prompts/prompt_script.h"
#include "school/time/clock_script.h"
#include "social/schemes/scheme_stage.h"
#include "social/schemes/schemes_script.h"
#include "state/globals/scheme_globals.h"

namespace zv {
namespace {

constexpr int kCigsTaken = 3, kCigsPlanted = 4;
constexpr int kRingTaken = 2, kRingPlanted = 3;

}  // namespace

void RivalBagScript::Update() {
    InventoryScript& inventory = InventoryOf(*Prompt);
    Prompt->HideButton[kPromptA] = !inventory.Cigs;
    Prompt->HideButton[kPromptB] = !inventory.Ring;
    if (SchemeGlobals::GetSchemeStage(kSmokeScheme) == kCigsTaken) {
        // What she carried yesterday is gone: the stage outlives the day, her pockets don't.
        Prompt->HideButton[kPromptA] = !inventory.Cigs || Clock->IsClassTime();
        if (Prompt->Fired(kPromptA)) {
            inventory.Cigs = false;
            // Returning here keeps the ring from being planted in the same frame.
            return Plant(kPromptA, kSmokeScheme, kCigsPlanted);
        }
    }
    if (SchemeGlobals::GetSchemeStage(kRingScheme) == kRingTaken) {
        // Hidden in class time too, so the ring can't be planted during a lesson.
        Prompt->HideButton[kPromptB] = !inventory.Ring || Clock->IsClassTime();
        if (Prompt->Fired(kPromptB)) {
            inventory.Ring = false;
            return Plant(kPromptB, kRingScheme, kRingPlanted);
        }
    }
}

void RivalBagScript::Plant(int button, int scheme, int stage) {
    SetSchemeStage(*Schemes, scheme, stage);
    // Update won't run again to hide the button of the item just spent, so it is done here.
    Prompt->HideButton[button] = true;
    PlaySound("scheme_plant");
    // One planting a day.
    SetEnabled(false);
}

}  // namespace zv
