#pragma once

#include "engine/core/array.h"
#include "engine/core/color.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"

namespace zv {

/// The quick menu of what she carries: a cross for the d-pad, and a strip for the keys 1 to 5.
class WeaponMenuScript : public Behaviour {
public:
    /// The slots after her two pockets.
    static constexpr int kContainerSlot = 3, kHandsSlot = 4, kMaskSlot = 5;

    WIRED(ZelvireScript, Zelvire);
    WIRED(InputDeviceScript, InputDevice);
    WIRED(InputManagerScript, IM);
    WIRED(Panel, Panel);
    WIRED(Panel, KeyboardPanel);
    WIRED(Node, KeyboardMenu);
    /// The cross's cursor.
    WIRED(Node, Button);
    /// By slot.
    Array<Ref<Sprite>> BG, Outline, Item, KeyboardBG, KeyboardOutline, KeyboardItem;

    bool Show = false, KeyboardShow = false;
    int Selected = 1;
    Color OriginalColor;
    float Timer = 0;

    void UpdateSprites();
    /// Draws the weapon of the pocket `Selected`.
    void Equip();
    void DropMask();

    void Start() override;
    void Update() override;

private:
    void ReadPad();
    void ReadKeys();
    void Use(int slot);
    void PaintSlot(int slot, bool filled, bool lit);
};

}  // namespace zv
