/*
 * Stores a scheme's stage before asking the shop to redraw, because UpdateInstructions reads the
 * stage back from the globals. The two lookups go from a prompt through its protagonist to her
 * inventory, and from there to the shop, dereferencing each link, so all of them must be set.
 */
#include "social/schemes/scheme_stage.h"

#include "player/items/inventory_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_school.h"
#include "social/schemes/schemes_script.h"
#include "state/globals/scheme_globals.h"

namespace zv {

void SetSchemeStage(SchemesScript& schemes, int scheme, int stage) {
    SchemeGlobals::SetSchemeStage(scheme, stage);
    schemes.UpdateInstructions();
}

void AdvanceSchemeStage(SchemesScript& schemes, int scheme, int stage) {
    if (SchemeGlobals::GetSchemeStage(scheme) == kSchemeOver) return;
    SetSchemeStage(schemes, scheme, stage);
}

InventoryScript& InventoryOf(const PromptScript& prompt) {
    return *Facet<ZelvireSchool>(prompt.Zelvire).Inventory;
}

SchemesScript& SchemesOf(const PromptScript& prompt) {
    return *InventoryOf(prompt).Schemes;
}

}  // namespace zv
