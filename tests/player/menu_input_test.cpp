/*
 * Drives the menus' input by pad, keyboard, mouse and touch, and checks what comes out: single
 * taps, button glyphs, on-screen controls and the prompt bar. The tests write raw device state
 * into InputState and run a frame, after which the input manager, Input and the sprites show the
 * result. The device used last decides which glyphs are drawn and whether the touch controls
 * exist.
 */
#include "content/ui/interface.h"
#include "engine/input/input_state.h"
#include "engine/ui/canvas.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "support/engine_test.h"

namespace zv {
namespace {

class MenuInputTest : public EngineTest {
protected:
    /// How many upward taps come within a few frames.
    int UpTaps() {
        // TappedUp adds 1 for each frame in which it is set, so a push that repeated while held
        // would give more than 1.
        int taps = 0;
        for (int frame = 0; frame < 4; ++frame) {
            RunFrames();
            taps += screen_.InputManager.TappedUp;
        }
        return taps;
    }
    /// Puts a finger on a touch control, `offset` canvas units from its middle.
    void Touch(int finger, const char* control, Vec2 offset = {}) {
        // From metres to canvas units, then to a fraction of the screen with its middle at 0.5,
        // 0.5. Half a canvas height upwards gives y = 1.
        const Vec2 units = Vec2(GetScene().Find(control)->Position()) / Canvas::kMetresPerUnit + offset;
        devices_.SetFinger(finger, units / Vec2(Canvas::Width(), Canvas::kHeight) + 0.5f, true);
    }

    Interface& screen_ = InterfaceOf(GetScene());
    InputState& devices_ = InputState::Current();
};

TEST_F(MenuInputTest, EachPushTapsOnceWhateverTheDevice) {
    RunFrames();
    for (int push = 0; push < 2; ++push) {
        // Button and stick go up together and must still make one tap. The second round shows that
        // letting go readies the next.
        devices_.SetPadButton(PadButton::Up, true);
        devices_.SetPadAxis(PadAxis::LeftY, 1);
        EXPECT_EQ(UpTaps(), 1);
        devices_.ReleasePad();
        EXPECT_EQ(UpTaps(), 0);
    }
    devices_.SetKey(Key::W, true);
    devices_.SetKey(Key::Up, true);
    EXPECT_EQ(UpTaps(), 1);
    // The push never ends here: Up is still down and the axis is at half, so dropping W must not
    // tap again.
    devices_.SetKey(Key::W, false);
    devices_.Scripted.Axes[static_cast<size_t>(Axis::Vertical)] = 0.5f;
    EXPECT_EQ(UpTaps(), 0);
}

TEST_F(MenuInputTest, GlyphsFollowTheDeviceEvenWhileInactive) {
    const Sprite& glyph = screen_.Hud.Glyph(Control::A);
    glyph.GetNode().SetActive(false);
    const auto after_a_frame = [&] {
        RunFrames();
        return glyph.SpriteName();
    };
    EXPECT_EQ(after_a_frame(), "KeyE");
    // A stick at 0.6 does not yet count as using the pad; at 1 it does.
    devices_.SetPadAxis(PadAxis::LeftX, 0.6f);
    EXPECT_EQ(after_a_frame(), "KeyE");
    devices_.SetPadAxis(PadAxis::LeftX, 1);
    EXPECT_EQ(after_a_frame(), "PadA");
    devices_.ReleasePad();
    devices_.MoveMouse({1, 0}, {1, 0});
    EXPECT_EQ(after_a_frame(), "KeyE");
    devices_.SetFinger(1, {0.5f, 0.5f}, true);
    EXPECT_EQ(after_a_frame(), "PadA");
}

TEST_F(MenuInputTest, SeveralFingersWorkAtOnceUntilAKeyIsPressed) {
    RunFrames();
    EXPECT_FALSE(GetScene().Find("TouchA"));
    // Any finger brings the controls up, but a frame has to pass before Touch can find them by
    // name.
    devices_.SetFinger(1, {0.5f, 0.5f}, true);
    RunFrames();

    Touch(2, "TouchStick", {0, 140});
    Touch(3, "TouchLB");
    Touch(4, "TouchA");
    // Mostly left and a little up: only the left direction may answer, so DpadY stays 0.
    Touch(5, "TouchDpad", {-90, 20});
    Touch(6, "TouchLT");
    // Finger 1 is on no control, so its slide to the right turns the view.
    devices_.SetFinger(1, {0.6f, 0.5f}, true);
    RunFrames();
    EXPECT_NEAR(Input::Value(Axis::Vertical), 1, 1e-4);
    EXPECT_TRUE(Input::Held(Button::LB) && Input::Pressed(Button::A) && Input::Held(Button::VaniaJump));
    EXPECT_FALSE(Input::Held(Button::B));
    EXPECT_TRUE(screen_.InputManager.TappedLeft);
    EXPECT_EQ(Input::Value(Axis::DpadY), 0);
    EXPECT_EQ(Input::Value(Axis::LT), 1);
    EXPECT_GT(Input::Value(Axis::MouseX), 0);

    devices_.SetFinger(4, {}, false);
    RunFrames();
    EXPECT_TRUE(Input::Released(Button::A) && Input::Held(Button::LB));
    // Finger 1 still rests on the screen, but only movement turns the view.
    EXPECT_EQ(Input::Value(Axis::MouseX), 0);

    // The fingers are still down, yet a key takes the controls away and lets go of what they held.
    devices_.SetKey(Key::Space, true);
    RunFrames();
    EXPECT_FALSE(GetScene().Find("TouchA"));
    EXPECT_FALSE(Input::Held(Button::LB));
    EXPECT_EQ(Input::Value(Axis::Vertical), 0);
}

TEST_F(MenuInputTest, ThePromptBarSlidesWhileTimeStandsStill) {
    PromptBarScript& bar = screen_.PromptBar;
    // At scale 0 the bar can slide only by time that ignores the scale.
    Time::SetScale(0);
    RunFrames();
    bar.Open({.A = "Accept", .UpDown = "Choose"});
    RunSeconds(1);
    EXPECT_NEAR(bar.GetNode().LocalPosition().y, -528.5f, 0.01f);
    EXPECT_EQ(ShownTexts(GetScene()), (std::vector<std::string>{"Accept", "Choose"}));
    EXPECT_TRUE(bar.Button[Slot::A]->IsEnabled());
    EXPECT_FALSE(bar.Button[Slot::B]->IsEnabled());

    bar.Show = false;
    RunFrames(5);
    // The panel stays on while the bar slides out and goes off once it is down.
    EXPECT_TRUE(bar.Panel->IsEnabled());
    RunSeconds(1);
    EXPECT_FALSE(bar.Panel->IsEnabled());
    EXPECT_EQ(bar.GetNode().LocalPosition().y, -628);

    // Show alone brings back no words: the old ones went when the bar closed, and Open has to give
    // new ones.
    bar.Show = true;
    RunSeconds(1);
    EXPECT_TRUE(ShownTexts(GetScene()).empty());
}

}  // namespace
}  // namespace zv
