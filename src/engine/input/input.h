#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/input/key.h"

namespace zv {

/// The named buttons, which keys, pads and on-screen controls all feed. Button::A is not Key::A.
enum class Button { A, B, X, Y, LB, RB, LS, RS, Start, VaniaAttack, VaniaJump };
inline constexpr int kButtonCount = static_cast<int>(Button::VaniaJump) + 1;

/// The named axes. Up and right are positive. The three mouse axes are movements within one frame.
enum class Axis {
    Horizontal,
    Vertical,
    DpadX,
    DpadY,
    LT,
    RT,
    MouseX,
    MouseY,
    MouseScrollWheel,
    VaniaHorizontal,
    VaniaVertical
};
inline constexpr int kAxisCount = static_cast<int>(Axis::VaniaVertical) + 1;

enum class MouseButton { Left, Right, Middle };
enum class InputDevice { Keyboard, Pad, Touch };

struct Finger {
    int64_t Id = 0;
    /// 0..1 from the bottom left of the screen.
    Vec2 Position;
    Vec2 Delta;
    bool Began = false;
    /// A lifted finger is listed for one last frame.
    bool Ended = false;
};

std::string_view NameOf(Button button);
std::string_view NameOf(Axis axis);
std::optional<Button> ButtonNamed(std::string_view name);
std::optional<Axis> AxisNamed(std::string_view name);

/// What the player is doing in this frame. Inside a step, it covers all the time since the previous step.
class Input {
public:
    static bool Held(Button button);
    static bool Pressed(Button button);
    static bool Released(Button button);
    static float Value(Axis axis);

    static bool Held(Key key);
    static bool Pressed(Key key);
    static bool Released(Key key);

    static bool Held(MouseButton button);
    static bool Pressed(MouseButton button);
    static bool Released(MouseButton button);
    /// In pixels from the bottom left of the window.
    static Vec2 MousePosition();
    /// Hides the pointer and keeps it in the window, for mouse look. Each scene starts with it free.
    static void SetCursorLocked(bool locked);

    /// Any key, mouse button, pad button, named button or finger.
    static bool AnyHeld();
    static bool AnyPressed();
    /// Any key or mouse button.
    static bool AnyKeyHeld();
    static bool AnyPadButtonHeld();
    static InputDevice LastDevice();
    static std::span<const Finger> Fingers();

    /// The UTF-8 text typed since the last frame.
    static const std::string& TypedText();
    /// Text arrives only while typing. If a field takes the keys, they feed no named button or axis meanwhile.
    static void SetTyping(bool typing, bool takes_keys = true);

    /// On-screen controls hold these until they write them again; a scene load releases them.
    static void SetOnScreen(Button button, bool held);
    static void SetOnScreen(Axis axis, float value);
};

}  // namespace zv
