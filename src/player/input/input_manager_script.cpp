/*
 * Reduces several input sources to four tap flags that are cleared and worked out afresh each
 * frame. The axes are read first and the keys last, so a key press can still set a tap that the
 * axes did not.
 */
#include "player/input/input_manager_script.h"

#include <utility>

#include "engine/core/easing.h"

namespace zv {
namespace {

constexpr float kPushed = 0.5f;

struct Direction {
    bool& Tapped;
    bool& Held;
};

// A tap is the frame in which Held turns from false to true. At 0.8 the first frame taps and later
// ones do not, until a value between -0.5 and 0.5 releases both directions.
void ReadAxis(Axis axis, Direction positive, Direction negative) {
    const float value = Input::Value(axis);
    if (value > kPushed) {
        positive.Tapped = !std::exchange(positive.Held, true);
    } else if (value < -kPushed) {
        negative.Tapped = !std::exchange(negative.Held, true);
    } else {
        positive.Held = negative.Held = false;
    }
}

}  // namespace

void InputManagerScript::NoStick() {
    StickUp = StickDown = StickRight = StickLeft = false;
}

void InputManagerScript::Update() {
    TappedUp = TappedDown = TappedRight = TappedLeft = false;

    // The letter keys feed the stick's axes too, and must not tap twice.
    ReadAxis(Axis::DpadY, {TappedUp, DPadUp}, {TappedDown, DPadDown});
    if (!Input::Held(Key::W) && !Input::Held(Key::S))
        ReadAxis(Axis::Vertical, {TappedUp, StickUp}, {TappedDown, StickDown});
    ReadAxis(Axis::DpadX, {TappedRight, DPadRight}, {TappedLeft, DPadLeft});
    if (!Input::Held(Key::A) && !Input::Held(Key::D)) {
        ReadAxis(Axis::Horizontal, {TappedRight, StickRight}, {TappedLeft, StickLeft});
    }

    ReadKeys(Key::W, Key::Up, TappedUp);
    ReadKeys(Key::S, Key::Down, TappedDown);
    ReadKeys(Key::A, Key::Left, TappedLeft);
    ReadKeys(Key::D, Key::Right, TappedRight);
}

void InputManagerScript::ReadKeys(Key letter, Key arrow, bool& tapped) {
    if (!Input::Pressed(letter) && !Input::Pressed(arrow)) return;
    NoStick();
    tapped = true;
}

// With a list from 1 to 5, a forward tap at 5 asks for 6, which wraps to 1. Without a tap the
// cursor is untouched.
bool InputManagerScript::Advance(int& cursor, bool forward, bool back, int first, int last) {
    if (forward) cursor = WrapCursor(cursor + 1, first, last);
    if (back) cursor = WrapCursor(cursor - 1, first, last);
    return forward || back;
}

}  // namespace zv
