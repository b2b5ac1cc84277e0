/*
 * Drives the editor's keyboard script on a small desk and checks what key releases change. The
 * fixture ties the script to a qz_PoseMod whose EditAddedCurrent names the desk; that name makes
 * the script listen, so clearing or changing it silences the keys. Tests tap keys, let frames run,
 * then read the script's fields, the transforms or the texts given to the immediate GUI. Two kinds
 * of edit are covered: nudging a transform chosen from the subtree, and moving the position at
 * which the script holds its own object.
 */
#include "modding/editor/old_edit_script.h"
#include "engine/animation/animation.h"
#include "engine/animation/clip_library.h"
#include "engine/input/input_state.h"
#include "engine/scene/node.h"
#include "engine/ui/immediate_gui.h"
#include "modding/components/loop_animation.h"
#include "modding/editor/pose_mod.h"
#include "support/engine_test.h"

namespace zv {
namespace {

/// A desk of three transforms that the editor's keys edit.
class OldEditTest : public EngineTest {
protected:
    // Members are initialised in declaration order, so desk exists before this body runs. The name
    // and the object slot are set before the first frame, so the script finds them in place when
    // it starts.
    OldEditTest() : editor(GetScene().NewNode("Editor").Add<qz_PoseMod>()) {
        desk.AddChild("Lamp", {0, 1, 0});
        desk.AddChild("Drawer", {0.2f, 0.3f, 0});
        keys = &desk.Add<qz_OldEditScript>();
        keys->PoseMode = editor;
        editor.EditAddedCurrent = "Desk";
        editor.EditObjectRef = Array<Ref<Node>>(3);
        editor.EditObjectRef[0] = desk;
        RunFrames();
    }

    // Press and release each get their own RunFrames, since a key set down and up with no frame
    // between would never be seen as held. A whole tap makes one step, not one for each half.
    void Tap(Key key) {
        InputState::Current().SetKey(key, true);
        RunFrames();
        InputState::Current().SetKey(key, false);
        RunFrames();
    }

    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        GetScene().GetSystem<ImmediateGui>().AddTextsTo(texts);
        return texts;
    }

    qz_PoseMod& editor;
    Node& desk = GetScene().NewNode("Desk", {1, 0, 2});
    qz_OldEditScript* keys = nullptr;
};

TEST_F(OldEditTest, OneAndTwoStepThroughTheSubtreeAndWrapAtBothEnds) {
    // The list includes the desk itself, hence three entries for two children. The script's index
    // has to follow this same order.
    const std::vector<Node*> parts = desk.Descendants(Search::All);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_FALSE(keys->editTransform);
    // The index starts at 0 with nothing chosen, so the first tap lands on 1. The third wraps from
    // 2 to 0.
    for (const int expected : {1, 2, 0, 1}) {
        Tap(Key::Digit1);
        EXPECT_EQ(keys->qz_bone, expected);
        EXPECT_EQ(keys->editTransform.Get(), parts[expected]);
    }
    // Two more taps go from 1 to 2 and round to 0, the place from which a step back must wrap to
    // 2.
    Tap(Key::Digit1);
    Tap(Key::Digit1);
    ASSERT_EQ(keys->qz_bone, 0);
    Tap(Key::Digit2);
    EXPECT_EQ(keys->qz_bone, 2);
    EXPECT_EQ(keys->editTransform.Get(), parts[2]);
}

TEST_F(OldEditTest, EditKeysNudgeTheChosenTransformOneStepARelease) {
    Node& lamp = *desk.Find("Lamp");
    // Without a chosen transform the keys do nothing.
    Tap(Key::Digit8);
    EXPECT_EQ(desk.LocalPosition(), Vec3(1, 0, 2));
    EXPECT_EQ(lamp.LocalPosition(), Vec3(0, 1, 0));

    Tap(Key::Digit1);
    ASSERT_EQ(keys->editTransform.Get(), &lamp);
    struct Row {
        Key Released;
        Vec3 Moved;
        Vec3 Turned;
    };
    const float step = qz_OldEditScript::kMoveStep, turn = qz_OldEditScript::kTurnStep;
    const Row rows[] = {
        {Key::Digit8, {step, 0, 0}, {}}, {Key::Digit9, {0, step, 0}, {}}, {Key::Digit0, {0, 0, step}, {}},
        {Key::I, {-step, 0, 0}, {}},     {Key::O, {0, -step, 0}, {}},     {Key::P, {0, 0, -step}, {}},
        {Key::Digit5, {}, {turn, 0, 0}}, {Key::Digit6, {}, {0, turn, 0}}, {Key::Digit7, {}, {0, 0, turn}},
        {Key::T, {}, {-turn, 0, 0}},     {Key::Y, {}, {0, -turn, 0}},     {Key::U, {}, {0, 0, -turn}},
    };
    for (const Row& row : rows) {
        // Reset for each row, or the steps of earlier rows would add up in the comparison.
        lamp.SetLocalPosition({0, 1, 0}).SetLocalRotation(kNoRotation);
        Tap(row.Released);
        EXPECT_NEAR(Distance(lamp.LocalPosition(), Vec3(0, 1, 0) + row.Moved), 0, 1e-6f) << int(row.Released);
        // The turn step goes into a raw quaternion component and is not an angle in degrees. From
        // no rotation, Digit5 gives w 1 and x turn, which is then normalised.
        const Quat expected = Normalized(Quat(1, row.Turned.x, row.Turned.y, row.Turned.z));
        EXPECT_NEAR(Angle(lamp.LocalRotation(), expected), 0, 0.01f) << int(row.Released);
    }
    // The desk itself was never touched.
    EXPECT_EQ(desk.LocalPosition(), Vec3(1, 0, 2));
}

TEST_F(OldEditTest, FourHoldsItsOwnObjectWhereItStandsAndNotWhateverTheEditorSelects) {
    Node& chair = GetScene().NewNode("Chair", {-3, 0, 4});
    // Moved off its starting place first, so the hold must record where the desk stands now, (2,
    // 0, 2), and not (1, 0, 2).
    desk.SetPosition({2, 0, 2});
    Tap(Key::Digit4);
    ASSERT_TRUE(keys->Static);
    EXPECT_EQ(keys->pos, Vec3(2, 0, 2));
    // No transform has been chosen, yet Digit8 works here: while the hold is on, the key moves the
    // held position instead.
    Tap(Key::Digit8);
    Tap(Key::Digit8);
    EXPECT_NEAR(keys->pos.x, 2 + 2 * qz_OldEditScript::kMoveStep, 1e-6f);
    // The hold is put on the object before the frame's keys are read.
    RunFrames();
    EXPECT_NEAR(desk.Position().x, 2 + 2 * qz_OldEditScript::kMoveStep, 1e-6f);

    // Something pushes the desk: the hold puts it back. Selecting the chair leaves the chair where it is.
    desk.SetPosition({7, 7, 7});
    // The script must go on holding its own node, whichever object the editor's slot refers to.
    editor.EditObjectRef[0] = chair;
    RunFrames(3);
    EXPECT_NEAR(Distance(desk.Position(), keys->pos), 0, 1e-6f);
    EXPECT_EQ(chair.Position(), Vec3(-3, 0, 4));

    Tap(Key::Digit4);
    EXPECT_FALSE(keys->Static);
    desk.SetPosition({5, 0, 5});
    RunFrames();
    EXPECT_EQ(desk.Position(), Vec3(5, 0, 5));
}

TEST_F(OldEditTest, ThreeEndsListeningAndSelectingAgainKeepsTheChoiceAndTheHold) {
    Tap(Key::Digit1);
    Tap(Key::Digit4);
    Tap(Key::Digit3);
    EXPECT_EQ(editor.EditAddedCurrent, "");
    Tap(Key::Digit1);
    Tap(Key::Digit4);
    EXPECT_EQ(keys->qz_bone, 1);
    EXPECT_TRUE(keys->Static);

    editor.EditAddedCurrent = "Desk";
    // The index goes on from 1 to 2 instead of starting over, so losing the selection must not
    // reset it.
    Tap(Key::Digit1);
    EXPECT_EQ(keys->qz_bone, 2);
    EXPECT_TRUE(keys->Static);
}

TEST_F(OldEditTest, OneAddedWithoutItsEditorFindsTheScenesAndListens) {
    Node& shelf = GetScene().NewNode("Shelf", {0, 0, 0});
    qz_OldEditScript& added = shelf.Add<qz_OldEditScript>();
    editor.EditAddedCurrent = "Shelf";
    RunFrames();
    EXPECT_EQ(added.PoseMode.Get(), &editor);
    Tap(Key::Digit4);
    EXPECT_TRUE(added.Static);
}

TEST_F(OldEditTest, TheReadoutShowsTheChoiceOnlyWhileListeningWithTheReadoutsOn) {
    RunFrames();
    EXPECT_TRUE(Texts().empty());
    editor.ShowGUI = true;
    RunFrames();
    EXPECT_EQ(Texts(), std::vector<std::string>{"[] 0"});
    Tap(Key::Digit1);
    RunFrames();
    const std::vector<std::string> texts = Texts();
    // The positions are in world space: the lamp's local (0, 1, 0) under a desk at (1, 0, 2) reads
    // 1, 1, 2.
    const std::vector<std::string> expected = {"[] 1", "Lamp",     "rx 0",     "ry 0",    "rz 0",
                                               "rw 1", "px 1.000", "py 1.000", "pz 2.000"};
    EXPECT_EQ(texts, expected);
    editor.EditAddedCurrent = "Chair";
    RunFrames();
    EXPECT_TRUE(Texts().empty());
}

TEST_F(OldEditTest, StartingStillsTheObjectsAnimation) {
    NamedClip turning{{"test_fan_turn"}, {}};
    turning.Motion.Length = 1;
    const Vec4 samples[] = {{0, 0, 0, 0}, {1, 0, 0, 0}};
    turning.Motion.AddTrack("Blade", Channel::Position, samples);
    ClipLibrary::Shared().Add(turning);
    // A figure's animation lies below its root, as a student's does.
    Node& fan = GetScene().NewNode("Fan");
    Node& figure = fan.AddChild("Figure");
    figure.AddChild("Blade");
    Animation& spin = figure.Add<Animation>();
    spin.Play("test_fan_turn");
    // Makes sure the clip really plays beforehand, or the later check that it has stopped would
    // prove nothing.
    ASSERT_TRUE(spin.IsPlaying());
    qz_LoopAnimation& looping = fan.Add<qz_LoopAnimation>();
    looping.Loop = true;
    fan.Add<qz_OldEditScript>().PoseMode = editor;
    RunFrames();
    EXPECT_FALSE(spin.IsPlaying());
    EXPECT_FALSE(looping.Loop);
}

}  // namespace
}  // namespace zv
