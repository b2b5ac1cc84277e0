/*
 * Turns script words for buttons and axes into actions that drive the scripted input. Names,
 * directions and times are read while the action is built, so a wrong name throws before there is
 * an action to run. The action keeps copies of these values and sets the controls when it runs,
 * letting frames pass where the command has a length. `down`, `up` and `axis` run no frames
 * themselves.
 */
#include "driver/registry.h"
#include "driver/scripted_input.h"

namespace zv {
namespace {

Button ReadButton(Words& words) {
    const std::string& name = words.Text();
    if (const auto button = ButtonNamed(name)) return *button;
    throw ScriptError("there is no button \"{}\"", name);
}

/// Holds the control for some frames, then lets go for one.
template <class Control, class Value>
Action Hold(Control control, Value value, int frames) {
    return [=](Driver& driver) {
        SetScripted(control, value);
        // A time that comes to no frames still gives one, or no frame would run with the control
        // held.
        driver.RunFrames(std::max(frames, 1));
        // `Value()` is the state of rest: false for a button, 0 for an axis.
        SetScripted(control, Value());
        // Leaves a released frame between two presses of the same button in a row.
        driver.RunFrames(1);
    };
}

const Keyword<Action> kPress("press", [](Words& words) { return Hold(ReadButton(words), true, 1); });

const Keyword<Action> kHold("hold", [](Words& words) {
    const Button button = ReadButton(words);
    return Hold(button, true, FramesIn(words.Seconds()));
});

const Keyword<Action> kDown("down", [](Words& words) -> Action {
    return [button = ReadButton(words)](Driver&) { SetScripted(button, true); };
});

const Keyword<Action> kUp("up", [](Words& words) -> Action {
    return [button = ReadButton(words)](Driver&) { SetScripted(button, false); };
});

/// Whichever of them a struggle asks for, it is pressed in every other frame.
const Keyword<Action> kMash("mash", [](Words& words) -> Action {
    return [frames = FramesIn(words.Seconds())](Driver& driver) {
        // Each pass runs two frames, so an odd count is rounded up: 5 gives passes at 0, 2 and 4,
        // six frames in all.
        for (int frame = 0; frame < frames; frame += 2) {
            for (const Button button : {Button::A, Button::B, Button::X, Button::Y}) SetScripted(button, true);
            driver.RunFrames(1);
            for (const Button button : {Button::A, Button::B, Button::X, Button::Y}) SetScripted(button, false);
            driver.RunFrames(1);
        }
    };
});

const Keyword<Action> kTap("tap", [](Words& words) {
    if (words.Take("up")) return Hold(Axis::DpadY, 1.0f, 1);
    if (words.Take("down")) return Hold(Axis::DpadY, -1.0f, 1);
    if (words.Take("left")) return Hold(Axis::DpadX, -1.0f, 1);
    if (words.Take("right")) return Hold(Axis::DpadX, 1.0f, 1);
    throw ScriptError("a tap is up, down, left or right");
});

const Keyword<Action> kAxis("axis", [](Words& words) -> Action {
    const std::string name = words.Text();
    const auto axis = AxisNamed(name);
    if (!axis) throw ScriptError("there is no axis \"{}\"", name);
    return [axis = *axis, value = words.Number()](Driver&) { SetScripted(axis, value); };
});

}  // namespace
}  // namespace zv
