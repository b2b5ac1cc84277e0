#pragma once

#include <array>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/switches.h"

namespace zv {

/// In the order in which SDL numbers them.
enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    Up,
    Down,
    Left,
    Right
};
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

/// Named inputs that something other than a device holds.
struct VirtualInput {
    Switches<Button, kButtonCount> Buttons;
    std::array<float, kAxisCount> Axes{};
};

/// The writing side of Input: the platform and the driver fill it between frames.
class InputState {
public:
    static InputState& Current();

    void SetKey(Key key, bool down);
    void SetMouseButton(MouseButton button, bool down);
    /// In pixels, y up.
    void MoveMouse(const Vec2& position, const Vec2& movement);
    void Scroll(float notches);
    void SetPadButton(PadButton button, bool down);
    /// -1..1 with y up; triggers 0..1.
    void SetPadAxis(PadAxis axis, float value);
    void ReleasePad();
    void SetFinger(int64_t id, const Vec2& position, bool down);
    void Type(std::string_view text) { typing_buffer_ += text; }

    /// What a driver script holds.
    VirtualInput Scripted;

    bool CursorLocked() const { return cursor_locked_; }
    bool Typing() const { return typing_; }

    void ReadDevices();
    void ResolveNamedInputs();
    void EndStep();
    void ForgetScene();

private:
    friend class Input;

    static constexpr size_t kMouseButtonCount = 3;
    static constexpr size_t kPadButtonCount = 21;
    static constexpr size_t kPadAxisCount = 6;

    void ResolveButtons();
    void ResolveAxes();
    bool KeyFeeds(Key key) const { return !keys_taken_ && keys_.Held(key); }
    Vec2 Stick(PadAxis x, PadAxis y) const;

    Switches<Key, kKeyCount> keys_;
    Switches<MouseButton, kMouseButtonCount> mouse_buttons_;
    Switches<PadButton, kPadButtonCount> pad_buttons_;
    Switches<Button, kButtonCount> buttons_;
    std::array<float, kPadAxisCount> pad_axes_{};
    std::array<float, kAxisCount> axes_{};
    VirtualInput on_screen_;
    Vec2 mouse_position_;
    Vec2 mouse_movement_;
    float scroll_ = 0;
    std::vector<Finger> touching_;
    std::vector<Finger> fingers_;
    std::string typing_buffer_;
    std::string typed_;
    InputDevice last_device_ = InputDevice::Keyboard;
    bool cursor_locked_ = false;
    bool typing_ = false;
    bool keys_taken_ = false;
};

}  // namespace zv
