/*
 * Runs a case that stores one weapon and one body part of each type, and that she can wear on her
 * back. Update acts on at most one press a frame and refreshes the prompts only after a press. Y
 * depends on the lid: it takes something out of an open case and puts on a closed one. Contents
 * must match the number of filled slots, so Insert and Remove change it along with the slot.
 */
#include "crime/hiding/container_script.h"

#include "crime/hiding/lid.h"
#include "crime/hiding/stowing.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_menu_script.h"
#include "player/weapons/weapon_script.h"
#include "player/world/obstacle_detector_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/doors/open_label.h"

namespace zv {
namespace {

constexpr float kOpenAngle = 90;

// The part's type is the index into both BodyParts and BodyPartPositions. The item must be a body
// part.
int SlotOf(const PickUpScript& part) {
    return static_cast<int>(part.BodyPart->Type);
}

}  // namespace

bool ContainerScript::HasRoomForWeapon() const {
    // Armed is tested first because the equipped weapon is then dereferenced. A weapon that she
    // could conceal is not accepted.
    return Facet<ZelvireMethods>(Zelvire).Armed() && !Facet<ZelvireMethods>(Zelvire).EquippedWeapon()->Concealable &&
           !Weapon;
}

bool ContainerScript::HasRoomForPart() const {
    // The order matters here too: SlotOf is reached only when she holds a body part.
    return Facet<ZelvireHands>(Zelvire).PickUp && Facet<ZelvireHands>(Zelvire).PickUp->BodyPart &&
           !BodyParts[SlotOf(*Facet<ZelvireHands>(Zelvire).PickUp)];
}

void ContainerScript::UpdatePrompts() {
    Prompt->SetLabel(kPromptA, OpenLabel(Open));
    Prompt->SetLabel(kPromptY, Open ? "     Remove" : "     Wear");
    Prompt->HideButton[kPromptB] = !Open || !(HasRoomForWeapon() || HasRoomForPart());
    // Emptiness counts only while the case is open; a closed one can be worn with nothing in it.
    Prompt->HideButton[kPromptY] = Open && Contents == 0;
}

void ContainerScript::Update() {
    if (SwingLid(angle_, Open ? kOpenAngle : 0)) Lid->SetLocalRoll(angle_);

    if (Prompt->Fired(kPromptA)) {
        Open = !Open;
        PlaySound(Open ? "case_open" : "case_latch");
    } else if (Prompt->Fired(kPromptB)) {
        Insert();
    } else if (Prompt->Fired(kPromptY)) {
        Open ? Remove() : Wear();
    } else {
        return;
    }
    UpdatePrompts();
}

void ContainerScript::Insert() {
    if (HasRoomForWeapon()) {
        Weapon = Facet<ZelvireMethods>(Zelvire).EquippedWeapon();
        Facet<ZelvireMethods>(Zelvire).EmptyHands();
        Stow(Weapon->GetNode(), *WeaponSpot);
        ++Contents;
    } else if (HasRoomForPart()) {
        PickUpScript& part = *Facet<ZelvireHands>(Zelvire).PickUp;
        BodyParts[SlotOf(part)] = part;
        Facet<ZelvireMethods>(Zelvire).EmptyHands();
        Stow(part.GetNode(), *BodyPartPositions[SlotOf(part)]);
        ++Contents;
    }
}

void ContainerScript::Remove() {
    // One item comes out per press, the weapon first and then the parts in slot order. With a
    // weapon and parts in slots 0 and 3, three presses empty the case.
    if (Weapon) {
        --Contents;
        return TakeOut(std::exchange(Weapon, nullptr)->GetNode());
    }
    for (Ref<PickUpScript>& part : BodyParts) {
        if (!part) continue;
        --Contents;
        return TakeOut(std::exchange(part, nullptr)->GetNode());
    }
}

void ContainerScript::Wear() {
    // Physics and collider are switched off before the case is attached, so that it does not push
    // against her while she wears it.
    MyRigidbody->Hold();
    MyCollider->SetEnabled(false);
    Prompt->Withdraw();
    GetNode().AttachTo(*Facet<ZelvireRig>(Zelvire).Backpack);
    Facet<ZelvireHands>(Zelvire).Container = this;
    Facet<ZelvireScreen>(Zelvire).WeaponMenu->UpdateSprites();
    Facet<ZelvireRig>(Zelvire).ObstacleDetector->GetNode().SetActive(true);
    PlaySound("cloth");
}

void ContainerScript::Drop() {
    // The detector's node, switched on in Wear, marks where the case will land. It starts half a
    // unit higher and falls from there.
    const Node& ahead = Facet<ZelvireRig>(Zelvire).ObstacleDetector->GetNode();
    GetNode().SetParent(nullptr);
    GetNode().SetPose(ahead.Position() + kUp * 0.5f, ahead.Rotation());
    Facet<ZelvireHands>(Zelvire).Container = nullptr;
    MyCollider->SetEnabled(true);
    Prompt->SetEnabled(true);
    // Released only after the collider is back, so that the case does not begin to fall without
    // one.
    MyRigidbody->Release();
    PlaySound("drop_heavy");
}

}  // namespace zv
