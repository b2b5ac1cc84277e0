/*
 * Gathers device events as they arrive and publishes them frame by frame for Input to read. The
 * setters change live switches, sums and buffers; ReadDevices then turns these into the frame's
 * view, and ResolveNamedInputs derives the named buttons and axes. ReadDevices has to come first,
 * since KeyFeeds asks the view that it builds.
 */
#include "engine/input/input_state.h"

namespace zv {
namespace {

// A pad that merely drifts must not take the glyphs from the keyboard.
constexpr float kDeliberatePush = 0.5f;

}  // namespace

InputState& InputState::Current() {
    static InputState state;
    return state;
}

void InputState::SetKey(Key key, bool down) {
    keys_.Set(key, down);
    if (down) last_device_ = InputDevice::Keyboard;
}

void InputState::SetMouseButton(MouseButton button, bool down) {
    mouse_buttons_.Set(button, down);
    if (down) last_device_ = InputDevice::Keyboard;
}

void InputState::MoveMouse(const Vec2& position, const Vec2& movement) {
    mouse_position_ = position;
    // Several events can arrive in one frame, so movements add up while the position is simply the
    // latest.
    mouse_movement_ += movement;
    if (movement != Vec2(0)) last_device_ = InputDevice::Keyboard;
}

void InputState::Scroll(float notches) {
    scroll_ += notches;
}

void InputState::SetPadButton(PadButton button, bool down) {
    pad_buttons_.Set(button, down);
    if (down) last_device_ = InputDevice::Pad;
}

void InputState::SetPadAxis(PadAxis axis, float value) {
    const auto index = static_cast<size_t>(axis);
    if (index >= kPadAxisCount) return;
    pad_axes_[index] = Clamp(value, -1, 1);
    // A push of 0.3 still moves the axis but leaves the last device as it was.
    if (std::abs(value) > kDeliberatePush) last_device_ = InputDevice::Pad;
}

void InputState::ReleasePad() {
    // This clears only what is down now; a press struck since the last frame is still shown once.
    pad_buttons_.ReleaseAll();
    pad_axes_ = {};
}

void InputState::SetFinger(int64_t id, const Vec2& position, bool down) {
    // Skipping ended fingers lets an id that is reused within the same frame start a new touch
    // instead of reviving the lifted one.
    const auto known = std::ranges::find_if(touching_, [&](const Finger& f) { return f.Id == id && !f.Ended; });
    if (known != touching_.end()) {
        known->Delta += position - known->Position;
        known->Position = position;
        known->Ended = !down;
    } else if (down) {
        touching_.push_back({id, position, Vec2(0), true, false});
        last_device_ = InputDevice::Touch;
    }
}

void InputState::ReadDevices() {
    keys_.BeginFrame();
    mouse_buttons_.BeginFrame();
    pad_buttons_.BeginFrame();
    typed_ = typing_buffer_;
    typing_buffer_.clear();

    // For a tap that began and ended between two reads, the first frame lists it as begun and not
    // ended. Its entry survives the erase below, loses Began, and is listed as ended in the second
    // frame, after which it goes.
    fingers_ = touching_;
    // A tap shorter than a frame is shown down first and lifted in the next.
    for (Finger& finger : fingers_) finger.Ended = finger.Ended && !finger.Began;
    std::erase_if(touching_, [](const Finger& finger) { return finger.Ended && !finger.Began; });
    for (Finger& finger : touching_) {
        finger.Began = false;
        finger.Delta = Vec2(0);
    }
}

void InputState::ResolveNamedInputs() {
    ResolveButtons();
    ResolveAxes();
    // The sums restart only after the axes are resolved, so each movement belongs to one frame.
    mouse_movement_ = Vec2(0);
    scroll_ = 0;
}

void InputState::EndStep() {
    keys_.EndStep();
    mouse_buttons_.EndStep();
    pad_buttons_.EndStep();
    buttons_.EndStep();
}

void InputState::ForgetScene() {
    // Scripted input and the device switches carry over to the next scene; only what the old scene
    // had set is dropped.
    on_screen_ = {};
    cursor_locked_ = false;
    typing_ = keys_taken_ = false;
}

}  // namespace zv
