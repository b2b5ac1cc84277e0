// Which keys and pad controls feed which named button and axis.

#include "engine/input/input_state.h"

namespace zv {
namespace {

// One row of the table. A button with a single key names it twice, so no value for "no key" is
// needed.
struct ButtonBinding {
    Button Name;
    PadButton Pad;
    Key First;
    Key Second;
};

// Rows may share controls: pad A feeds both A and VaniaJump, so one press sets both.
// ResolveButtons goes by the name in each row, not by its position.
constexpr ButtonBinding kButtonBindings[kButtonCount] = {
    {Button::A, PadButton::A, Key::E, Key::E},
    {Button::B, PadButton::B, Key::Q, Key::Q},
    {Button::X, PadButton::X, Key::F, Key::F},
    {Button::Y, PadButton::Y, Key::R, Key::R},
    {Button::LB, PadButton::LeftShoulder, Key::LeftShift, Key::RightShift},
    {Button::RB, PadButton::RightShoulder, Key::LeftControl, Key::RightControl},
    {Button::LS, PadButton::LeftStick, Key::T, Key::T},
    {Button::RS, PadButton::RightStick, Key::C, Key::C},
    {Button::Start, PadButton::Start, Key::Return, Key::KeypadEnter},
    {Button::VaniaAttack, PadButton::X, Key::F, Key::F},
    {Button::VaniaJump, PadButton::A, Key::E, Key::Space},
};

// Zones are fractions of the full travel of a stick or trigger.
constexpr float kStickDeadZone = 0.2f;
// Few sticks reach their nominal end, and the game tests for exactly 1.
constexpr float kStickFullZone = 0.95f;
constexpr float kTriggerDeadZone = 0.1f;
// 50 pixels of mouse movement give a look of 5.
constexpr float kLookPerPixel = 0.1f;
constexpr float kLookPerFrameOfStick = 1;
constexpr float kScrollPerNotch = 0.1f;

// Both held cancel out to 0.
float Opposed(bool negative, bool positive) {
    return static_cast<float>(positive) - static_cast<float>(negative);
}

// Compares sizes but keeps the sign: 0.3 and -0.8 give -0.8. On a tie the first wins.
float Stronger(float a, float b) {
    return std::abs(b) > std::abs(a) ? b : a;
}

}  // namespace

// Merges keys, pad, on-screen and scripted input into the named buttons. The last two begin their
// frame before they are read, and buttons_ begins its own only after every name is set.
void InputState::ResolveButtons() {
    Scripted.Buttons.BeginFrame();
    on_screen_.Buttons.BeginFrame();
    for (const auto& [name, pad, first, second] : kButtonBindings) {
        // Let go and struck again between two frames is a new press.
        if (!keys_taken_ && (keys_.Pressed(first) || keys_.Pressed(second))) buttons_.Set(name, false);
        // keys_taken_ holds back only keys here, so a pad press counts regardless.
        if (pad_buttons_.Pressed(pad)) buttons_.Set(name, false);
        // Any one source keeps the button down, so it is let go only when none holds it.
        buttons_.Set(name, KeyFeeds(first) || KeyFeeds(second) || pad_buttons_.Held(pad) ||
                               on_screen_.Buttons.Held(name) || Scripted.Buttons.Held(name));
    }
    buttons_.BeginFrame();
}

// The dead zone applies to the length of the deflection, not to each axis, so a slight sideways
// lean survives when the stick is pushed far.
Vec2 InputState::Stick(PadAxis x, PadAxis y) const {
    const Vec2 raw(pad_axes_[static_cast<size_t>(x)], pad_axes_[static_cast<size_t>(y)]);
    const float length = glm::length(raw);
    if (length <= kStickDeadZone) return Vec2(0);
    // Rescaling starts from 0 at the edge of the dead zone, so there is no jump: a length of 0.575
    // gives 0.5.
    if (length < kStickFullZone) return raw / length * InverseLerp(kStickDeadZone, kStickFullZone, length);
    // Past the full zone each axis is clamped by itself. 0.96 straight ahead gives exactly 1, and
    // a raw (1, 1) stays (1, 1), longer than 1.
    return glm::clamp(raw / kStickFullZone, -1.0f, 1.0f);
}

void InputState::ResolveAxes() {
    // Stores the strongest of the three sources and returns it, so that an axis built from others
    // also follows on-screen and scripted input.
    const auto set = [&](Axis axis, float value) {
        const auto index = static_cast<size_t>(axis);
        axes_[index] = Stronger(Stronger(value, on_screen_.Axes[index]), Scripted.Axes[index]);
        return axes_[index];
    };
    const auto keys = [&](Key negative, Key positive) { return Opposed(KeyFeeds(negative), KeyFeeds(positive)); };
    const auto dpad = [&](PadButton a, PadButton b) { return Opposed(pad_buttons_.Held(a), pad_buttons_.Held(b)); };
    const auto trigger = [&](PadAxis axis) {
        // Up to 0.1 gives 0, and from 0.95 on gives 1.
        return InverseLerp(kTriggerDeadZone, kStickFullZone, pad_axes_[static_cast<size_t>(axis)]);
    };

    const Vec2 stick = Stick(PadAxis::LeftX, PadAxis::LeftY);
    // The stronger of stick and keys counts, not their sum, so using both doesn't go past 1.
    const float horizontal = set(Axis::Horizontal, Stronger(stick.x, keys(Key::A, Key::D)));
    const float vertical = set(Axis::Vertical, Stronger(stick.y, keys(Key::S, Key::W)));
    const float dpad_x = set(Axis::DpadX, dpad(PadButton::Left, PadButton::Right));
    const float dpad_y = set(Axis::DpadY, dpad(PadButton::Down, PadButton::Up));
    set(Axis::VaniaHorizontal, Stronger(horizontal, dpad_x));
    set(Axis::VaniaVertical, Stronger(vertical, dpad_y));
    set(Axis::LT, trigger(PadAxis::LeftTrigger));
    set(Axis::RT, trigger(PadAxis::RightTrigger));

    // Here mouse and stick do add up, and the sum is not clamped: 20 pixels and a stick fully over
    // give 3.
    const Vec2 look = mouse_movement_ * kLookPerPixel + Stick(PadAxis::RightX, PadAxis::RightY) * kLookPerFrameOfStick;
    set(Axis::MouseX, look.x);
    set(Axis::MouseY, look.y);
    set(Axis::MouseScrollWheel, scroll_ * kScrollPerNotch);
}

}  // namespace zv
