/*
 * Runs two views of the same slots, a menu for the pad and a strip for the keyboard, around one
 * `Selected` index. `Update` reads the pad and then the keys, eases both views, and last clears
 * the flag of a view that has to close, which then shrinks from the next frame on. The pad moves
 * the cursor first and uses the slot on A, while a number key selects and uses it at once.
 * `UpdateSprites` repaints both views from what she holds, so it has to follow a change of slot or
 * contents.
 */
#include "player/weapons/weapon_menu_script.h"

#include "crime/hiding/container_script.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/input/input_device_script.h"
#include "player/input/input_manager_script.h"
#include "player/items/mask_script.h"
#include "player/items/pick_up_script.h"
#include "player/weapons/weapon_script.h"
#include "player/world/obstacle_detector_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_state.h"
#include "school/manager/student_manager_script.h"

namespace zv {
namespace {

constexpr float kStripSeconds = 3;
constexpr float kEmptyAlpha = 0.5f;
/// By slot.
const Vec3 kCursorPlaces[] = {kZero, {-340, 0, 0}, {340, 0, 0}, {0, 340, 0}, {0, -190, 0}, {0, -310, 0}};
constexpr std::pair<Key, int> kSlotKeys[] = {{Key::Digit1, WeaponMenuScript::kHandsSlot},
                                             {Key::Digit2, 1},
                                             {Key::Digit3, 2},
                                             {Key::Digit4, WeaponMenuScript::kContainerSlot},
                                             {Key::Digit5, WeaponMenuScript::kMaskSlot}};

// Shrinking eases down to a scale of 0.1, then snaps to 0 and switches the panel off. Growing does
// not switch the panel on, so whoever sets the flag has to do that, as `ReadPad` and `ReadKeys`
// do.
void GrowOrShrink(Node& menu, Panel& panel, bool shown) {
    if (shown) {
        menu.EaseLocalScale(kOne);
    } else if (menu.LocalScale().x > 0.1f) {
        menu.EaseLocalScale(kZero);
    } else if (panel.IsEnabled()) {
        menu.SetLocalScale(0);
        panel.SetEnabled(false);
    }
}

}  // namespace

void WeaponMenuScript::Start() {
    GetNode().SetLocalScale(0);
    KeyboardMenu->SetLocalScale(0);
    // Must be read before `UpdateSprites`, which overwrites this tint.
    OriginalColor = BG[1]->Tint;
    UpdateSprites();
}

void WeaponMenuScript::Update() {
    const ZelvireScript& z = *Zelvire;
    const bool free = Facet<ZelvireActions>(z).CanMove && !Facet<ZelvireMethods>(z).IsPaused();
    if (free && !Facet<ZelvireState>(z).Aiming) {
        ReadPad();
        ReadKeys();
    }
    if (free && Show) {
        if (Input::Pressed(zv::Button::A)) Use(Selected);
        if (Input::Pressed(zv::Button::B)) Show = false;
    } else if (free && Input::Value(Axis::DpadY) < -0.5f) {
        // Runs in each frame that down is held while the menu is closed; the checks in `Use` skip
        // what she no longer holds.
        Use(kHandsSlot);
    }

    GrowOrShrink(GetNode(), *Panel, Show);
    GrowOrShrink(*KeyboardMenu, *KeyboardPanel, KeyboardShow);
    const bool pad = InputDevice->Type == InputDeviceType::Gamepad;
    if (!free || Facet<ZelvireState>(z).Aiming) Show = KeyboardShow = false;
    if (!pad) Show = false;
    // The timer is not asked while the strip is down, and `ReadKeys` sets it back to 0 when a
    // slot's key is pressed.
    if (KeyboardShow && (TimerPassed(Timer, kStripSeconds) || pad || Input::Held(zv::Button::Y))) KeyboardShow = false;
}

void WeaponMenuScript::ReadPad() {
    const InputManagerScript& im = *IM;
    const bool down = im.DPadDown && im.TappedDown;
    if (im.DPadLeft && im.TappedLeft) {
        Selected = 1;
    } else if (im.DPadRight && im.TappedRight) {
        Selected = 2;
    } else if (im.DPadUp && im.TappedUp) {
        Selected = kContainerSlot;
    } else if (down) {
        // Down goes to the hands from any other slot, and from the hands to the mask.
        Selected = Selected == kHandsSlot ? kMaskSlot : kHandsSlot;
    } else {
        return;
    }
    Facet<ZelvireMethods>(Zelvire).EmptyHands();
    // Down without a mask leaves a closed menu closed, so `Update` can take its other branch and
    // use the hands slot.
    if (!down || Facet<ZelvireHands>(Zelvire).Mask) {
        Show = true;
        KeyboardShow = false;
        Panel->SetEnabled(true);
    }
    if (Show) PlaySound("ui_move");
    Button->SetLocalPosition(kCursorPlaces[Selected]);
    UpdateSprites();
}

void WeaponMenuScript::ReadKeys() {
    for (const auto& [key, slot] : kSlotKeys) {
        if (!Input::Pressed(key)) continue;
        Facet<ZelvireMethods>(Zelvire).EmptyHands();
        KeyboardShow = true;
        Show = false;
        Timer = 0;
        KeyboardPanel->SetEnabled(true);
        // `Equip` reads `Selected` and not the slot passed to `Use`, so this has to be set first.
        Selected = slot;
        Use(slot);
        // The first pressed key in the table's order wins, and the repaint comes after `Use` so
        // that it shows the result.
        return UpdateSprites();
    }
}

void WeaponMenuScript::Use(int slot) {
    ZelvireScript& z = *Zelvire;
    switch (slot) {
        case kContainerSlot:
            // While the detector counts an obstacle, she keeps the container.
            if (!Facet<ZelvireHands>(z).Container || Facet<ZelvireRig>(z).ObstacleDetector->Obstacles > 0) break;
            Facet<ZelvireRig>(z).ObstacleDetector->GetNode().SetActive(false);
            Facet<ZelvireHands>(z).Container->Drop();
            UpdateSprites();
            break;
        case kHandsSlot:
            if (Facet<ZelvireHands>(z).Equipped > 0) Facet<ZelvireMethods>(z).Unequip();
            if (Facet<ZelvireHands>(z).PickUp) Facet<ZelvireHands>(z).PickUp->Drop();
            Facet<ZelvireState>(z).Mopping = false;
            break;
        case kMaskSlot:
            DropMask();
            break;
        default:
            Equip();
    }
}

void WeaponMenuScript::Equip() {
    ZelvireScript& z = *Zelvire;
    const Ref<WeaponScript> weapon = Facet<ZelvireHands>(z).Weapon[Selected];
    // An empty pocket ends it before anything is dropped.
    if (!weapon) return;
    if (Facet<ZelvireHands>(z).PickUp) Facet<ZelvireHands>(z).PickUp->Drop();
    if (Facet<ZelvireHands>(z).Weapon[kLargeWeaponSlot]) Facet<ZelvireHands>(z).Weapon[kLargeWeaponSlot]->Drop();
    // Choosing pocket 2 activates the node of `Weapon[2]` and deactivates that of `Weapon[1]`,
    // which keeps its entry.
    for (const Ref<WeaponScript>& pocketed : Facet<ZelvireHands>(z).Weapon) {
        if (pocketed) pocketed->GetNode().SetActive(pocketed == weapon);
    }
    Facet<ZelvireHands>(z).Equipped = Selected;
    if (weapon->Flaming) weapon->FireEffect->Play();
    weapon->Drawn();
    Show = false;
}

void WeaponMenuScript::DropMask() {
    if (!Facet<ZelvireHands>(Zelvire).Mask) return;
    Facet<ZelvireHands>(Zelvire).Mask->Drop();
    UpdateSprites();
    Facet<ZelvireSchool>(Zelvire).StudentManager->UpdateStudents();
}

// `lit` changes the background's colour alone; an empty slot is drawn at half alpha and its icon
// at none.
void WeaponMenuScript::PaintSlot(int slot, bool filled, bool lit) {
    const float alpha = filled ? 1 : kEmptyAlpha;
    BG[slot]->Tint = KeyboardBG[slot]->Tint = (lit ? kWhite : OriginalColor).WithAlpha(alpha);
    for (const auto* outlines : {&Outline, &KeyboardOutline}) (*outlines)[slot]->SetAlpha(alpha);
    for (const auto* icons : {&Item, &KeyboardItem}) (*icons)[slot]->SetAlpha(filled ? 1 : 0);
}

void WeaponMenuScript::UpdateSprites() {
    const ZelvireScript& z = *Zelvire;
    for (const int pocket : {1, 2}) {
        PaintSlot(pocket, static_cast<bool>(Facet<ZelvireHands>(z).Weapon[pocket]), Selected == pocket);
        // An empty pocket keeps its old sprite name, unseen because `PaintSlot` gave the icon an
        // alpha of 0.
        if (!Facet<ZelvireHands>(z).Weapon[pocket]) continue;
        Item[pocket]->SetSpriteName(Facet<ZelvireHands>(z).Weapon[pocket]->SpriteName);
        KeyboardItem[pocket]->SetSpriteName(Facet<ZelvireHands>(z).Weapon[pocket]->SpriteName);
    }
    // Unlike a pocket, the container's slot is lit when selected and empty, not when filled; the
    // mask's slot below follows the same rule.
    PaintSlot(kContainerSlot, static_cast<bool>(Facet<ZelvireHands>(z).Container),
              !Facet<ZelvireHands>(z).Container && Selected == kContainerSlot);
    if (Facet<ZelvireHands>(z).Container)
        KeyboardItem[kContainerSlot]->SetSpriteName(Facet<ZelvireHands>(z).Container->SpriteName);
    PaintSlot(kHandsSlot, true, Selected == kHandsSlot);
    PaintSlot(kMaskSlot, static_cast<bool>(Facet<ZelvireHands>(z).Mask),
              !Facet<ZelvireHands>(z).Mask && Selected == kMaskSlot);
}

}  // namespace zv
