/*
 * Feeds key changes and SDL events in below the game's input calls and checks what those calls
 * report frame by frame. Keys go straight into InputState, while the pad goes through SDL's event
 * queue and Devices. A change shows only after a frame has run, so the tests alternate between the
 * two.
 */
#include <SDL.h>

#include "engine/input/input_state.h"
#include "engine/platform/devices.h"
#include "support/engine_test.h"

namespace zv {
namespace {

using InputTest = EngineTest;

// Counts the steps, not the frames, in which the button is held; one frame may have no step at
// all.
class StepReader : public Behaviour {
public:
    int StepsHeld = 0;

    void Step() override { StepsHeld += Input::Held(Button::A); }
};

// Press and release both arrive before the next frame, so the press is lost unless the input state
// remembers it.
void Tap(Key key) {
    InputState::Current().SetKey(key, true);
    InputState::Current().SetKey(key, false);
}

TEST_F(InputTest, KeysAndNamedButtonsOfOneLetterAreDifferentThings) {
    InputState::Current().SetKey(Key::A, true);
    InputState::Current().SetKey(Key::Up, true);
    RunFrames();
    EXPECT_TRUE(Input::Pressed(Key::A));
    EXPECT_FALSE(Input::Held(Button::A));
    EXPECT_EQ(Input::Value(Axis::Horizontal), -1);
    EXPECT_EQ(Input::Value(Axis::Vertical), 0);

    Tap(Key::E);
    RunFrames();
    EXPECT_TRUE(Input::Pressed(Button::A));
    // Key::A is still down here, so this shows that Pressed lasts for one frame only.
    EXPECT_FALSE(Input::Pressed(Key::A));
    RunFrames();
    EXPECT_TRUE(Input::Released(Button::A));

    Input::SetTyping(true);
    Tap(Key::E);
    RunFrames();
    EXPECT_FALSE(Input::Held(Button::A));
}

TEST_F(InputTest, EveryTapReachesOneStepUnlessTimeStoodStill) {
    const StepReader& reader = GetScene().NewNode("reader").Add<StepReader>();
    Time::SetScale(0.1f);
    for (int tap = 1; tap <= 3; ++tap) {
        Tap(Key::E);
        // At a tenth of the speed this is 0.055 s of game time. The tap has to wait for a step and
        // then count once, not for every step that follows.
        RunSeconds(0.55f);
        EXPECT_EQ(reader.StepsHeld, tap);
    }
    // A tap made while time stands still is dropped, so the count stays at 3 once time runs again.
    Time::SetScale(0);
    Tap(Key::E);
    RunFrames(3);
    Time::SetScale(1);
    RunFrames(3);
    EXPECT_EQ(reader.StepsHeld, 3);
}

TEST_F(InputTest, APadWorksFromBeingPluggedInUntilItIsPulledOut) {
    // The test has no focused window, and without this hint SDL holds back joystick events.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    Devices devices;
    const auto pump = [&] {
        for (SDL_Event event; SDL_PollEvent(&event);) devices.Handle(event, 720);
        RunFrames();
    };
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    // A trigger rests at -32768, so -31000 is about 3 percent of its travel and must still read as
    // 0.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -31000);
    pump();
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 1);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
    // SDL counts up as negative, while Axis::Vertical counts it as positive. The push is just
    // short of full and must still give exactly 1.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -32000);
    pump();
    EXPECT_TRUE(Input::Pressed(Button::LB));
    EXPECT_EQ(Input::Value(Axis::DpadX), -1);
    EXPECT_EQ(Input::Value(Axis::Vertical), 1);
    EXPECT_EQ(Input::Value(Axis::RT), 0);
    EXPECT_EQ(Input::LastDevice(), InputDevice::Pad);

    // The button and stick are still held when the pad goes, so no release event can be relied on
    // to clear them.
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(index);
    pump();
    EXPECT_FALSE(Input::Held(Button::LB));
    EXPECT_EQ(Input::Value(Axis::Vertical), 0);
}

}  // namespace
}  // namespace zv
