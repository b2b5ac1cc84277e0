#pragma once

#include <string>

#include "engine/ui/fwd.h"
#include "player/input/input_device_script.h"

namespace zv {

/// A button glyph that shows the key or the pad's button, whichever device was used last.
class PromptSwapScript : public Behaviour {
public:
    WIRED(InputDeviceScript, InputDevice);
    WIRED(Sprite, MySprite);
    std::string KeyboardName;
    std::string GamepadName;
    /// A key that does this button's work for now (a text field has the usual one), or empty.
    std::string StandInName;

    void UpdateSpriteType(InputDeviceType type);
    /// Shows `keyboard` on the keyboard's side until it is given an empty name again.
    void StandIn(std::string keyboard);
    void OnCreate() override { UpdateSpriteType(InputDevice->Type); }
};

}  // namespace zv
