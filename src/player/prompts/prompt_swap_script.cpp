#include "player/prompts/prompt_swap_script.h"

#include "engine/ui/sprite.h"

namespace zv {

void PromptSwapScript::UpdateSpriteType(InputDeviceType type) {
    const std::string& key = StandInName.empty() ? KeyboardName : StandInName;
    MySprite->SetSpriteName(type == InputDeviceType::Gamepad ? GamepadName : key);
}

void PromptSwapScript::StandIn(std::string keyboard) {
    StandInName = std::move(keyboard);
    UpdateSpriteType(InputDevice->Type);
}

}  // namespace zv
