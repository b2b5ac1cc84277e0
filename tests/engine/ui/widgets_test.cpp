/*
 * Exercises the widgets of the UI through a fixture whose scene supplies one shared HUD. Each test
 * builds labels, panels, a sprite, a text field or a tween on that HUD, lets frames or seconds
 * run, and compares what can then be read on screen with the text it expects. Typed letters and
 * held keys go in through InputState, and the following frame hands them to the widgets.
 */
#include "content/ui/interface.h"
#include "engine/input/input_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/text_field.h"
#include "engine/ui/tween.h"
#include "engine/ui/typewriter.h"
#include "support/engine_test.h"

namespace zv {
namespace {

using Texts = std::vector<std::string>;

class WidgetsTest : public EngineTest {
protected:
    Texts Shown() { return ShownTexts(GetScene()); }

    Ui hud_ = InterfaceOf(GetScene()).Hud;
};

TEST_F(WidgetsTest, LabelsWrapAtBlanksBreakLongWordsAndShrinkToFit) {
    Label& label = hud_.Text("seven lively sparrows");
    const float whole = label.Extent().x;
    // One unit less than the unbroken width is enough to force a wrap. The break falls at the last
    // blank that still fits, so the wider line is "seven lively".
    label.Size.x = whole - 1;
    EXPECT_EQ(label.LineCount(), 2);
    EXPECT_EQ(label.Extent().x, hud_.Text("seven lively").Extent().x);

    // A height of 1.3 font sizes has no room for two lines, so the letters shrink until the text
    // fits on one again.
    label.Size.y = label.FontSize * 1.3f;
    EXPECT_EQ(label.LineCount(), 1);
    EXPECT_LT(label.Extent().x, whole);

    label.Size = {100, 0};
    // The word has no blank to break at, and the two bytes after the newline are not valid UTF-8;
    // both must still be laid out.
    label.Text = "unpronounceable\n\xff\xc3";
    EXPECT_LE(label.Extent().x, 100);
    EXPECT_GE(label.LineCount(), 4);
}

TEST_F(WidgetsTest, OnlyReadableLabelsCountAsShown) {
    hud_.Text("plain");
    hud_.Text("clear").SetAlpha(0);
    hud_.Text("disabled").SetEnabled(false);
    hud_.Text("inactive").GetNode().SetActive(false);
    hud_.Text("shrunk").GetNode().SetLocalScale(0.01f);
    hud_.Text("outside", {0, 600});
    Ui(hud_.Panel("Clip", {}, {100, 100})).Text("clipped", {0, 200});
    Panel& outer = hud_.Panel("Outer");
    Panel& inner = Ui(outer).Panel("Inner");
    Ui(inner).Text("faint");
    // Alphas multiply down the panels: 0.3 * 0.3 = 0.09 hides "faint", while the inner 0.3 alone,
    // once the outer panel is back at 1, leaves it readable.
    outer.SetAlpha(0.3f);
    inner.SetAlpha(0.3f);
    RunFrames();
    EXPECT_EQ(Shown(), Texts{"plain"});

    GetScene().GetSystem<ImmediateGui>().Text({0, 0, 200, 40}, "readout");
    outer.SetAlpha(1);
    // Immediate text lasts for one frame, so "readout" counts here and is gone after the next
    // RunFrames.
    EXPECT_EQ(Shown(), (Texts{"plain", "faint", "readout"}));
    RunFrames();
    EXPECT_EQ(Shown(), (Texts{"plain", "faint"}));
}

TEST_F(WidgetsTest, AnUnknownSpriteIsCountedWithoutDrawing) {
    hud_.Sprite("Heart").SetSpriteName("NoSuchSprite");
    EXPECT_EQ(TakeProblems(Problem::Missing).size(), 1);
}

TEST_F(WidgetsTest, TheTypewriterPausesAfterASentenceAndStartsOverOnANewText) {
    Label& label = hud_.Text("Né. Go");
    auto& typewriter = label.GetNode().Add<Typewriter>();
    typewriter.DelayOnPeriod = 1;
    RunSeconds(0.8f);
    EXPECT_EQ(Shown(), Texts{"Né."});
    RunSeconds(0.6f);
    EXPECT_FALSE(typewriter.IsTyping());

    label.Text = "Again";
    RunFrames();
    EXPECT_EQ(Shown(), Texts{"A"});
    typewriter.Finish();
    EXPECT_EQ(Shown(), Texts{"Again"});
}

TEST_F(WidgetsTest, AFieldTakesOnlyWhatItAllowsAndKeepsTheKeys) {
    TextField& field = hud_.Field({}, 400);
    field.Allowed = "123é";
    field.MaxLetters = 3;
    RunFrames();
    field.SetFocus(true);
    // The x is refused and 1, 2 and é fill the three places, so the 3 is dropped. The é takes two
    // bytes, which shows that MaxLetters counts letters.
    InputState::Current().Type("1x2é3");
    InputState::Current().SetKey(Key::E, true);
    RunFrames();
    EXPECT_EQ(Shown(), Texts{"12é"});
    EXPECT_FALSE(Input::Held(Button::A));
    InputState::Current().SetKey(Key::Backspace, true);
    RunFrames();
    EXPECT_EQ(Shown(), Texts{"12"});
}

TEST_F(WidgetsTest, ATweenWaitsThenLandsExactly) {
    const Ui group = hud_.Group("Moved");
    group->Add<Tween>(Tween::Position, kZero, Vec3(10, 0.3f, 0), 0.5f, Tween::Once, 0.5f);
    RunSeconds(0.4f);
    EXPECT_EQ(group->LocalPosition(), kZero);
    // 0.4 + 0.7 = 1.1 seconds is past the half second of waiting plus the half second of moving,
    // so the end value must be met exactly.
    RunSeconds(0.7f);
    EXPECT_EQ(group->LocalPosition(), Vec3(10, 0.3f, 0));
}

}  // namespace
}  // namespace zv
