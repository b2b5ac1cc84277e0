// What she holds, and letting go of it.

#include "crime/bodies/ragdoll_script.h"
#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/render/projector.h"
#include "engine/scripting.h"
#include "player/items/glove_script.h"
#include "player/items/mask_script.h"
#include "player/items/pick_up_script.h"
#include "player/weapons/weapon_manager_script.h"
#include "player/weapons/weapon_menu_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_identity.h"

namespace zv {
namespace {

// Compared against the drop timer of a single pocket, so a hold begun on one pocket doesn't count
// for another.
constexpr float kDropHoldSeconds = 0.5f;

/// Gloves or a mask become a piece of bloody clothing, once.
template <class Wearable>
void Stain(Wearable& worn, PoliceScript& police) {
    // The blood layer doubles as the mark that this piece is already counted; without this return
    // a second stain would raise BloodyClothing again.
    if (worn.Blood->IsEnabled()) return;
    worn.GetNode().template Get<PickUpScript>()->Evidence = true;
    worn.Blood->SetEnabled(true);
    ++police.BloodyClothing;
}

}  // namespace

// Unequip can refuse while she can't move and isn't noticed, so a weapon may stay in her hand
// after this. Mopping is cleared here as well for that reason.
void ZelvireScript::EmptyHands() {
    if (Carrying || HeavyWeight) StopCarrying();
    if (Armed()) Unequip();
    if (PickUp) PickUp->Drop();
    if (Dragging) Ragdoll->Get<RagdollScript>()->StopDragging();
    Mopping = false;
}

void ZelvireScript::StopCarrying() {
    if (Ragdoll) Ragdoll->Get<RagdollScript>()->Fall();
    HeavyWeight = Carrying = false;
    IdleAnim = OriginalIdleAnim;
    WalkAnim = OriginalWalkAnim;
    RunAnim = OriginalRunAnim;
}

// A weapon in the large slot is dropped into the world, while others are merely hidden and stay
// hers. Slot 0 stands for empty hands, and it is set before students, labels and sprites are
// refreshed.
void ZelvireScript::Unequip() {
    if (!CanMove && !Noticed) return;
    if (Armed()) {
        if (Equipped == kLargeWeaponSlot) {
            EquippedWeapon()->Drop();
        } else {
            EquippedWeapon()->GetNode().SetActive(false);
        }
    }
    Equipped = 0;
    Mopping = false;
    StudentManager->UpdateStudents();
    WeaponManager->UpdateLabels();
    WeaponMenu->UpdateSprites();
    WeaponWarning = false;
}

void ZelvireScript::DropWeapon(int pocket) {
    if (!TimerPassed(DropTimer[pocket], kDropHoldSeconds)) return;
    Weapon[pocket]->Drop();
    Weapon[pocket] = nullptr;
    Unequip();
    DropTimer[pocket] = 0;
}

void ZelvireScript::StainWeapon() {
    if (!Armed()) return;
    WeaponScript& weapon = *EquippedWeapon();
    // HasIndex keeps a StudentID outside the victims table from being written.
    if (TargetStudent && weapon.Victims.HasIndex(Facet<StudentIdentity>(TargetStudent).StudentID)) {
        weapon.Victims[Facet<StudentIdentity>(TargetStudent).StudentID] = true;
    }
    weapon.Blood->SetEnabled(true);
    if (Gloved) Stain(*Gloves, *Police);
    if (Mask) Stain(*Mask, *Police);
    // The exchange hands back the old flag, so a second killing with the same weapon leaves
    // MurderWeapons as it was.
    if (!std::exchange(weapon.Evidence, true)) ++Police->MurderWeapons;
}

void ZelvireScript::StainGloves() {
    Stain(*Gloves, *Police);
}

void ZelvireScript::StopArmedAnim() {
    for (const std::string& clip : ArmedAnims) {
        // A carried thing's pose may be the same clip.
        if (PickUp && CarryAnims.Contains(clip)) continue;
        Ease(CharacterAnimation->State(clip).Weight, 0);
    }
}

}  // namespace zv
