/*
 * Swaps one item between her hands and the bin, a press at a time. Update takes the item out if
 * Occupied is set and calls Insert if not, then refreshes the prompt to match.
 */
#include "crime/hiding/trash_can_script.h"

#include "crime/hiding/stowing.h"
#include "engine/scripting.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"

namespace zv {

void TrashCanScript::UpdatePrompt() {
    const Ref<PickUpScript> held = Facet<ZelvireHands>(Zelvire).PickUp;
    Prompt->SetLabel(kPromptA, Occupied ? "     Remove" : "     Insert");
    // An occupied bin keeps its button whatever she holds, so that the item can be taken back.
    Prompt->HideButton[kPromptA] =
        !Occupied && !Facet<ZelvireMethods>(Zelvire).Armed() && !(held && (held->Evidence || held->Suspicious));
}

void TrashCanScript::Update() {
    if (!Prompt->Fired()) return;
    if (Occupied) {
        Occupied = Weapon = false;
        TakeOut(*std::exchange(Item, nullptr));
    } else {
        Insert();
    }
    UpdatePrompt();
}

void TrashCanScript::Insert() {
    if (Facet<ZelvireHands>(Zelvire).PickUp) {
        // The node is noted before her hands are emptied, since Stow needs it afterwards.
        Item = Facet<ZelvireHands>(Zelvire).PickUp->GetNode();
        Facet<ZelvireMethods>(Zelvire).EmptyHands();
        Stow(*Item, *TrashPosition);
    } else if (const Ref<WeaponScript> weapon = Facet<ZelvireMethods>(Zelvire).EquippedWeapon()) {
        Item = weapon->GetNode();
        weapon->Drop();
        Facet<ZelvireMethods>(Zelvire).Unequip();
        Stow(*Item, *TrashPosition, {0, 0.29f, 0}, {90, 0, 0});
        Weapon = true;
    }
    // Removal leaves Item null, so a press with empty hands finds it still null and the bin stays
    // empty.
    Occupied = static_cast<bool>(Item);
}

}  // namespace zv
