#include "player/prompts/prompt_swap_script.h"

#include "engine/ui/sprite.h"

namespace zv {

void PromptSwapScript::UpdateSpriteType(InputDeviceType type) {
    MySprite->SetSpriteName(type == InputDeviceType::Gamepad ? GamepadName : KeyboardName);
}

}  // namespace zv
