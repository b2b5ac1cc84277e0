/*
 * Answers questions about the player's input by forwarding them to the one shared InputState.
 * Buttons and keys sit in Switches, which choose between the frame's view and the step's view on
 * their own, so callers ask the same way in both. The setters write into that same state, and what
 * on-screen controls hold is kept apart from the device switches.
 */
#include "engine/input/input.h"

#include "engine/input/input_state.h"

namespace zv {
namespace {

InputState& State() {
    return InputState::Current();
}

}  // namespace

bool Input::Held(Button button) {
    return State().buttons_.Held(button);
}

bool Input::Pressed(Button button) {
    return State().buttons_.Pressed(button);
}

bool Input::Released(Button button) {
    return State().buttons_.Released(button);
}

bool Input::Held(Key key) {
    return State().keys_.Held(key);
}

bool Input::Pressed(Key key) {
    return State().keys_.Pressed(key);
}

bool Input::Released(Key key) {
    return State().keys_.Released(key);
}

bool Input::Held(MouseButton button) {
    return State().mouse_buttons_.Held(button);
}

bool Input::Pressed(MouseButton button) {
    return State().mouse_buttons_.Pressed(button);
}

bool Input::Released(MouseButton button) {
    return State().mouse_buttons_.Released(button);
}

float Input::Value(Axis axis) {
    // Axes have a single copy, so unlike buttons they read the same inside a step and outside it.
    return State().axes_[static_cast<size_t>(axis)];
}

Vec2 Input::MousePosition() {
    return State().mouse_position_;
}

void Input::SetCursorLocked(bool locked) {
    State().cursor_locked_ = locked;
}

bool Input::AnyHeld() {
    // A lifted finger still counts here during its last listed frame, because only an empty list
    // means no touch.
    return AnyKeyHeld() || AnyPadButtonHeld() || State().buttons_.AnyHeld() || !Fingers().empty();
}

bool Input::AnyPressed() {
    const InputState& state = State();
    // Only a finger that has just landed counts as a press; one that rests on the screen is merely
    // held.
    return state.keys_.AnyPressed() || state.mouse_buttons_.AnyPressed() || state.pad_buttons_.AnyPressed() ||
           state.buttons_.AnyPressed() || std::ranges::any_of(state.fingers_, &Finger::Began);
}

bool Input::AnyKeyHeld() {
    return State().keys_.AnyHeld() || State().mouse_buttons_.AnyHeld();
}

bool Input::AnyPadButtonHeld() {
    return State().pad_buttons_.AnyHeld();
}

InputDevice Input::LastDevice() {
    return State().last_device_;
}

std::span<const Finger> Input::Fingers() {
    // The span views a list that the next ReadDevices replaces, so don't keep it beyond the frame.
    return State().fingers_;
}

const std::string& Input::TypedText() {
    return State().typed_;
}

void Input::SetTyping(bool typing, bool takes_keys) {
    State().typing_ = typing;
    // Ending the typing always gives the keys back, even though takes_keys defaults to true:
    // SetTyping(false) stores false && true.
    State().keys_taken_ = typing && takes_keys;
}

void Input::SetOnScreen(Button button, bool held) {
    State().on_screen_.Buttons.Set(button, held);
}

void Input::SetOnScreen(Axis axis, float value) {
    State().on_screen_.Axes[static_cast<size_t>(axis)] = value;
}

}  // namespace zv
