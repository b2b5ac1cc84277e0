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

    void UpdateSpriteType(InputDeviceType type);
    void OnCreate() override { UpdateSpriteType(InputDevice->Type); }
};

}  // namespace zv
