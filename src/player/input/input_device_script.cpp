/*
 * Works out from each frame's input whether a pad or the mouse and keyboard is in use, and updates
 * the button glyphs only when the answer changes.
 */
#include "player/input/input_device_script.h"

#include "engine/scripting.h"
#include "player/prompts/prompt_swap_script.h"

namespace zv {
namespace {

constexpr float kStillMouse = 1e-10f;
constexpr float kPushed = 0.5f;

bool PadInUse() {
    const auto push = [](Axis axis) { return std::abs(Input::Value(axis)); };
    if (Input::AnyPadButtonHeld() || !Input::Fingers().empty()) return true;
    if (push(Axis::DpadX) > kPushed || push(Axis::DpadY) > kPushed) return true;
    // These keys also move the stick's axes, so a full push counts as the pad only when none of
    // them is held.
    const bool keys_feed_stick =
        Input::Held(Key::W) || Input::Held(Key::A) || Input::Held(Key::S) || Input::Held(Key::D);
    return !keys_feed_stick && (push(Axis::Vertical) == 1 || push(Axis::Horizontal) == 1);
}

}  // namespace

void InputDeviceScript::OnCreate() {
    if (Input::LastDevice() == InputDevice::Keyboard) Type = InputDeviceType::MouseAndKeyboard;
    // Keeps the first Update from seeing a false mouse movement.
    MousePrevious = Vec3(Input::MousePosition(), 0);
}

void InputDeviceScript::Update() {
    const Vec3 mouse(Input::MousePosition(), 0);
    MouseDelta = mouse - MousePrevious;
    MousePrevious = mouse;

    const InputDeviceType before = Type;
    if (Input::AnyKeyHeld() || SquaredLength(MouseDelta) >= kStillMouse) Type = InputDeviceType::MouseAndKeyboard;
    // Tested second, so the pad wins when both are in use; with neither, Type stays as it was.
    if (PadInUse()) Type = InputDeviceType::Gamepad;
    if (Type == before) return;
    for (PromptSwapScript* glyph : GetScene().FindAll<PromptSwapScript>(Search::All)) glyph->UpdateSpriteType(Type);
}

}  // namespace zv
