#include "crime/hiding/trash_can_script.h"

#include "crime/hiding/stowing.h"
#include "engine/scripting.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_script.h"

namespace zv {

void TrashCanScript::UpdatePrompt() {
    const Ref<PickUpScript> held = Zelvire->PickUp;
    Prompt->SetLabel(kPromptA, Occupied ? "     Remove" : "     Insert");
    Prompt->HideButton[kPromptA] = !Occupied && !Zelvire->Armed() && !(held && (held->Evidence || held->Suspicious));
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
    if (Zelvire->PickUp) {
        Item = Zelvire->PickUp->GetNode();
        Zelvire->EmptyHands();
        Stow(*Item, *TrashPosition);
    } else if (const Ref<WeaponScript> weapon = Zelvire->EquippedWeapon()) {
        Item = weapon->GetNode();
        weapon->Drop();
        Zelvire->Unequip();
        Stow(*Item, *TrashPosition, {0, 0.29f, 0}, {90, 0, 0});
        Weapon = true;
    }
    Occupied = static_cast<bool>(Item);
}

}  // namespace zv
