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
#include "player/zelvire/zelvire_script.h"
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
    OriginalColor = BG[1]->Tint;
    UpdateSprites();
}

void WeaponMenuScript::Update() {
    const ZelvireScript& z = *Zelvire;
    const bool free = z.CanMove && !z.IsPaused();
    if (free && !z.Aiming) {
        ReadPad();
        ReadKeys();
    }
    if (free && Show) {
        if (Input::Pressed(zv::Button::A)) Use(Selected);
        if (Input::Pressed(zv::Button::B)) Show = false;
    } else if (free && Input::Value(Axis::DpadY) < -0.5f) {
        Use(kHandsSlot);
    }

    GrowOrShrink(GetNode(), *Panel, Show);
    GrowOrShrink(*KeyboardMenu, *KeyboardPanel, KeyboardShow);
    const bool pad = InputDevice->Type == InputDeviceType::Gamepad;
    if (!free || z.Aiming) Show = KeyboardShow = false;
    if (!pad) Show = false;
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
        Selected = Selected == kHandsSlot ? kMaskSlot : kHandsSlot;
    } else {
        return;
    }
    Zelvire->EmptyHands();
    if (!down || Zelvire->Mask) {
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
        Zelvire->EmptyHands();
        KeyboardShow = true;
        Show = false;
        Timer = 0;
        KeyboardPanel->SetEnabled(true);
        Selected = slot;
        Use(slot);
        return UpdateSprites();
    }
}

void WeaponMenuScript::Use(int slot) {
    ZelvireScript& z = *Zelvire;
    switch (slot) {
        case kContainerSlot:
            if (!z.Container || z.ObstacleDetector->Obstacles > 0) break;
            z.ObstacleDetector->GetNode().SetActive(false);
            z.Container->Drop();
            UpdateSprites();
            break;
        case kHandsSlot:
            if (z.Equipped > 0) z.Unequip();
            if (z.PickUp) z.PickUp->Drop();
            z.Mopping = false;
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
    const Ref<WeaponScript> weapon = z.Weapon[Selected];
    if (!weapon) return;
    if (z.PickUp) z.PickUp->Drop();
    if (z.Weapon[kLargeWeaponSlot]) z.Weapon[kLargeWeaponSlot]->Drop();
    for (const Ref<WeaponScript>& pocketed : z.Weapon) {
        if (pocketed) pocketed->GetNode().SetActive(pocketed == weapon);
    }
    z.Equipped = Selected;
    if (weapon->Flaming) weapon->FireEffect->Play();
    weapon->Drawn();
    Show = false;
}

void WeaponMenuScript::DropMask() {
    if (!Zelvire->Mask) return;
    Zelvire->Mask->Drop();
    UpdateSprites();
    Zelvire->StudentManager->UpdateStudents();
}

void WeaponMenuScript::PaintSlot(int slot, bool filled, bool lit) {
    const float alpha = filled ? 1 : kEmptyAlpha;
    BG[slot]->Tint = KeyboardBG[slot]->Tint = (lit ? kWhite : OriginalColor).WithAlpha(alpha);
    for (const auto* outlines : {&Outline, &KeyboardOutline}) (*outlines)[slot]->SetAlpha(alpha);
    for (const auto* icons : {&Item, &KeyboardItem}) (*icons)[slot]->SetAlpha(filled ? 1 : 0);
}

void WeaponMenuScript::UpdateSprites() {
    const ZelvireScript& z = *Zelvire;
    for (const int pocket : {1, 2}) {
        PaintSlot(pocket, static_cast<bool>(z.Weapon[pocket]), Selected == pocket);
        if (!z.Weapon[pocket]) continue;
        Item[pocket]->SetSpriteName(z.Weapon[pocket]->SpriteName);
        KeyboardItem[pocket]->SetSpriteName(z.Weapon[pocket]->SpriteName);
    }
    PaintSlot(kContainerSlot, static_cast<bool>(z.Container), !z.Container && Selected == kContainerSlot);
    if (z.Container) KeyboardItem[kContainerSlot]->SetSpriteName(z.Container->SpriteName);
    PaintSlot(kHandsSlot, true, Selected == kHandsSlot);
    PaintSlot(kMaskSlot, static_cast<bool>(z.Mask), !z.Mask && Selected == kMaskSlot);
}

}  // namespace zv
