/*
 * The editor's menu is driven as a player would drive it, with keys and the pad, in the window
 * borrowed from the shrine. A page number in Menu decides what a chosen line does, ShowMenu fills
 * the six labels for a page, and Selected is the cursor. Most tests open the menu with X, walk
 * through lines by number, and then read the labels, the page and the objects the action should
 * have changed. Cursor, list positions and the edited student carry over from one step to the
 * next, so the order of steps within a test matters.
 */
#include <set>

#include "crime/shrine/pray_script.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input_state.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/storage/assets.h"
#include "engine/ui/label.h"
#include "modding/components/happy_script.h"
#include "modding/components/loop_animation.h"
#include "modding/editor/pose_mod.h"
#include "player/powers/jokes.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_egg_looks.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/staff/delinquent_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "state/globals/school_globals.h"
#include "support/school_test.h"

namespace zv {
namespace {

class EditorMenuTest : public SchoolTest {
protected:
    void SetUp() override {
        SchoolTest::SetUp();
        EnterSchool();
    }
    qz_PoseMod& Editor() { return The<qz_PoseMod>(); }
    PrayScript& Shrine() { return *Editor().Turtle; }
    // This method hides the type of the same name, so the parameter is written zv::Key. In
    // Key(Key::X) the part before the :: is looked up as a type or namespace only, so both uses
    // work side by side.
    void Key(zv::Key key) {
        for (const bool down : {true, false}) {
            InputState::Current().SetKey(key, down);
            RunFrames();
        }
    }
    void Confirm() {
        for (const bool down : {true, false}) {
            InputState::Current().Scripted.Buttons.Set(Button::A, down);
            RunFrames();
        }
    }
    // Keeps the button down over several frames, for actions that repeat in each frame. Confirm is
    // the short press, for actions that happen once.
    void Hold(Button button, int frames) {
        InputState::Current().Scripted.Buttons.Set(button, true);
        RunFrames(frames);
        InputState::Current().Scripted.Buttons.Set(button, false);
        RunFrames();
    }
    /// "A" on a line, with the cursor put there.
    void Choose(int line) {
        // The cursor is set directly, without the stepping rules of the arrow keys, so a test can
        // also try lines that are empty.
        Editor().Selected = line;
        Confirm();
    }
    void Walk(std::initializer_list<int> lines) {
        for (const int line : lines) Choose(line);
    }
    std::vector<std::string> Lines() {
        std::vector<std::string> texts;
        for (const Ref<Label>& label :
             {Editor().Label1, Editor().Label2, Editor().Label3, Editor().Label4, Editor().Label5, Editor().Label6}) {
            texts.push_back(label->Text);
        }
        return texts;
    }
    float Alpha(int line) {
        const Ref<Label> labels[] = {Editor().Label1, Editor().Label2, Editor().Label3, Editor().Label4,
                                     Editor().Label5};
        return labels[line - 1]->Alpha();
    }
    float HighlightLine() { return (200 - Shrine().Highlight->LocalPosition().y) / 50; }
};

using Texts = std::vector<std::string>;

TEST_F(EditorMenuTest, XOpensPageZeroInTheShrinesWindowAndLeaveGivesTheShrineItsLinesBack) {
    qz_PoseMod& editor = Editor();
    // Any value but 0 will do, to show that opening the menu starts the clip list from the
    // beginning.
    editor.Anim = 4;
    Node& her = Facet<Behaviour>(Shrine().Zelvire).GetNode();
    const Quat facing = her.Rotation();
    Key(Key::X);
    ASSERT_TRUE(editor.PoseMode);
    RunFrames(20);
    EXPECT_EQ(her.Rotation(), facing) << "she is not praying, so she does not turn to the shrine";
    EXPECT_TRUE(Shrine().Show);
    EXPECT_FALSE(Facet<ZelvireActions>(Shrine().Zelvire).CanMove);
    EXPECT_EQ(Lines(), (Texts{"Edit Characters", "Advanced Edit", "Edit Scene", "Stuff", "Fly with Camera", "Leave"}));
    EXPECT_EQ(editor.Anim, 0);
    EXPECT_EQ(Shrine().Selected, 0) << "the shrine chooses none of its own lines";
    EXPECT_EQ(editor.Selected, 7) << "the school start's cursor 0 comes in at the bottom";
    EXPECT_EQ(HighlightLine(), 7);
    EXPECT_FALSE(Shrine().PromptBar->Show);

    // "A" on Leave closes the menu, not the shrine's own Leave as well: that would count two visits.
    const int uses = Shrine().Uses;
    Confirm();
    EXPECT_FALSE(editor.PoseMode);
    EXPECT_FALSE(Shrine().Show);
    EXPECT_TRUE(Facet<ZelvireActions>(Shrine().Zelvire).CanMove);
    // Closing the menu counts as one visit to the shrine, which is what the loop at the end of
    // this test relies on.
    EXPECT_EQ(Shrine().Uses, uses + 1);
    EXPECT_EQ(Lines(),
              (Texts{"Disable Sanity Anims", "Lose 50 Sanity", "Summon Victim", "Gather Weapons", "Purify", "Leave"}));
    EXPECT_EQ(editor.Selected, 1);
    EXPECT_EQ(Shrine().Selected, 1) << "the shrine's own prayers have their cursor back";

    // X toggles, and every opening shows page 0 whatever page was left.
    Key(Key::X);
    Walk({4});
    EXPECT_EQ(editor.Menu, 4);
    // The menu is closed while page 4 is showing, so that the next opening has a page to forget.
    Key(Key::X);
    EXPECT_FALSE(editor.PoseMode);
    Key(Key::X);
    EXPECT_EQ(editor.Menu, 0);
    EXPECT_EQ(Lines()[0], "Edit Characters");

    // Fly with Camera hands over to the free camera and closes the menu; X leaves the menu shut while it flies.
    Walk({5});
    EXPECT_TRUE(editor.FreeCam);
    EXPECT_FALSE(editor.PoseMode);
    EXPECT_FALSE(Shrine().Show);
    EXPECT_FALSE(Facet<ZelvireActions>(Shrine().Zelvire).CanMove);
    Key(Key::X);
    EXPECT_FALSE(editor.PoseMode);
    // The flight is ended by hand here. Clearing the flag does not let her move again, so that is
    // restored as well.
    editor.FreeCam = false;
    Facet<ZelvireActions>(Shrine().Zelvire).CanMove = true;

    // The tenth close brings the shrine's turtle.
    for (int close = Shrine().Uses; close < 10; ++close) {
        if (!editor.PoseMode) Key(Key::X);
        Key(Key::X);
    }
    EXPECT_TRUE(Shrine().FemaleTurtle->IsActiveSelf());
}

// On her hidden card of looks X is the one-eyed look's key: it puts that on and leaves the editor shut. Once the
// card has closed, X is the editor's again.
TEST_F(EditorMenuTest, XOnTheHiddenCardPutsOnItsLookAndLeavesTheMenuShut) {
    ZelvireScript& her = *Shrine().Zelvire;
    Key(Key::Slash);
    ASSERT_TRUE(Facet<ZelvireScreen>(her).EasterEggMenu->IsActiveSelf());
    Key(Key::X);
    EXPECT_TRUE(Facet<ZelvireEggLooks>(her).Xtan);
    EXPECT_FALSE(Facet<ZelvireScreen>(her).EasterEggMenu->IsActiveSelf());
    EXPECT_FALSE(Editor().PoseMode);
    Key(Key::X);
    EXPECT_TRUE(Editor().PoseMode);
}

TEST_F(EditorMenuTest, ThePhoneMenuSettingLeavesTheShrineShutOnlyWithAPictureItCanShow) {
    Material desktop;
    Editor().DesktopImageMat = &desktop;
    ASSERT_TRUE(Assets::Write("PoseMode/Phone/desk.png", Image(4, 4, Pixel::From(kRed)).EncodePng()));
    ASSERT_TRUE(Assets::Write("PoseMode/Settings.txt", "UsePhoneMenu:true\nCustomBackground:desk.png\n"));
    Key(Key::X);
    // With the phone menu allowed, the same key opens neither the shrine's window nor the editor's
    // pages.
    EXPECT_FALSE(Shrine().Show);
    EXPECT_FALSE(Editor().PoseMode);
    // The settings are read again at the key press, so a changed file takes effect without
    // entering the school anew.
    ASSERT_TRUE(Assets::Write("PoseMode/Settings.txt", "UsePhoneMenu:true\nCustomBackground:\n\n"));
    Key(Key::X);
    EXPECT_TRUE(Editor().PoseMode);
}

TEST_F(EditorMenuTest, TheCursorStepsOverTheGapAndTheSelectionLineAndWraps) {
    struct Step {
        int Page, From;
        bool Down;
        int To;
    };
    for (const Step& step : {
             Step{0, 1, false, 7},
             Step{0, 7, true, 1},
             Step{0, 5, true, 7},
             Step{0, 7, false, 5},
             Step{0, 1, true, 2},
             Step{1, 1, true, 3},
             Step{1, 3, false, 1},
             Step{2, 1, true, 3},
             Step{2, 3, false, 1},
             Step{1, 5, true, 7},
             Step{4, 3, false, 2},
         }) {
        qz_PoseMod& editor = Editor();
        if (!editor.PoseMode) Key(Key::X);
        // Menu is the page that input acts on, and ShowMenu fills the texts. Both are needed to
        // put the editor on a page without walking there.
        editor.Menu = step.Page;
        editor.ShowMenu(step.Page);
        editor.Selected = step.From;
        Key(step.Down ? Key::Down : Key::Up);
        EXPECT_EQ(editor.Selected, step.To) << "page " << step.Page << " from " << step.From;
        EXPECT_EQ(HighlightLine(), step.To);
        // The shrine's own cursor must stay at 0 during all this, or its prayers would answer to
        // the same keys.
        EXPECT_EQ(Shrine().Selected, 0);
    }
    // Showing page 1 moves a cursor off the selection line, and the highlight with it.
    qz_PoseMod& editor = Editor();
    editor.Selected = 2;
    editor.Menu = 1;
    editor.ShowMenu(1);
    EXPECT_EQ(editor.Selected, 3);
    EXPECT_EQ(HighlightLine(), 3);
}

TEST_F(EditorMenuTest, ThePagesLeadWhereTheirLinesSayAndBackReturnsUpTheTree) {
    // Lines are the choices made from page 0, Page is where they should end, and BackTo is where
    // one "Back" leads from there.
    struct Route {
        std::initializer_list<int> Lines;
        int Page;
        std::string FirstLine;
        int BackTo;
    };
    ASSERT_TRUE(Assets::Write("PoseMode/Cutscenes/wave.txt", "Wait:1\r\n"));
    for (const Route& route : {
             Route{{1}, 1, "Select a Character", 0},
             Route{{1, 1}, 5, "UP", 1},
             Route{{1, 1, 2, 4}, 6, "Clothes", 1},
             Route{{1, 1, 2, 4, 4}, 10, "Red 0.", 6},
             Route{{1, 1, 2, 5}, 7, "Edit Mode : False", 1},
             Route{{1, 1, 2, 5, 2}, 11, "Stop", 7},
             Route{{1, 1, 2, 5, 3}, 12, "Locations", 7},
             Route{{1, 1, 2, 5, 4, 1}, 14, "Save Pose", 13},
             Route{{1, 1, 2, 5, 4, 2}, 15, "UP", 13},
             Route{{1, 1, 2, 5, 4, 3}, 16, "X 0.", 13},
             Route{{1, 1, 2, 5, 4, 1, 2}, 19, "UP", 13},
             Route{{2, 1}, 20, "UP", 0},
             Route{{2, 1, 2}, 2, "Select Special", 0},
             Route{{2, 1, 2, 4}, 21, "Rotation", 0},
             // Special 3 is the kitten, which the school has.
             Route{{2, 1, 5, 4, 4, 3}, 18, "X ", 13},
             Route{{2, 1, 5, 4, 5, 1}, 23, "UP", 0},
             Route{{2, 1, 5, 4, 5, 2}, 24, "UP", 0},
             Route{{3}, 3, "Time: True", 0},
             Route{{3, 4}, 30, "UP", 0},
             Route{{3, 5}, 27, "Grayscale", 0},
             Route{{3, 5, 1}, 28, "Enabled: ", 0},
             Route{{3, 5, 2}, 29, "BlurDistance ", 0},
             Route{{4}, 4, "Save Scene", 0},
             Route{{4, 2}, 25, "UP", 0},
             Route{{4, 3}, 31, "Show Zelvire Chan: True", 0},
             Route{{4, 4}, 32, "UP", 0},
             Route{{1, 1, 2, 4, 5}, 26, "Texture 1", 0},
         }) {
        qz_PoseMod& editor = Editor();
        if (!editor.PoseMode) Key(Key::X);
        // Starting again at page 0 makes a row independent of where the last "Back" ended.
        editor.Menu = 0;
        editor.ShowMenu(0);
        Walk(route.Lines);
        EXPECT_EQ(editor.Menu, route.Page) << route.FirstLine;
        // Only the beginning is compared, because many lines go on with a value that depends on
        // the scene.
        EXPECT_TRUE(Lines()[0].starts_with(route.FirstLine)) << Lines()[0] << " on page " << route.Page;
        EXPECT_EQ(Lines()[5], "Back");
        Choose(7);
        EXPECT_EQ(editor.Menu, route.BackTo) << "back from " << route.Page;
    }
    // The first student (by the scene's order) is the one that the lists selected.
    EXPECT_EQ(Editor().EditCharacter.Get(), GetScene().FindFirst<StudentScript>().Get());
}

TEST_F(EditorMenuTest, ListsScrollWithinTheirEntriesAndAnEmptyLineDoesNothing) {
    qz_PoseMod& editor = Editor();
    Key(Key::X);
    // Beside the settings, three scene files: "DOWN" stops at the last full page, and is dim there.
    for (const char* name : {"save_a", "save_b", "save_c"}) {
        ASSERT_TRUE(Assets::Write(fmt::format("PoseMode/{}.txt", name), "0\r\n"));
    }
    Walk({4, 2});
    EXPECT_EQ(Lines(), (Texts{"UP", "Settings", "save_a", "save_b", "DOWN", "Back"}));
    EXPECT_EQ(Alpha(1), Alpha(2) - 0.5f);
    // Four files and three lines for them leave 4 - 3 = 1 as the last starting position. The first
    // press gets there and the other two change nothing.
    for (int press = 0; press < 3; ++press) Choose(5);
    EXPECT_EQ(editor.PoseFile, 1);
    EXPECT_EQ(Lines(), (Texts{"UP", "save_a", "save_b", "save_c", "DOWN", "Back"}));
    EXPECT_EQ(Alpha(5), Alpha(2) - 0.5f);

    // The shared position is kept within a shorter list; lines past its end are empty, and "A" there does nothing.
    Choose(7);
    Walk({3, 4});
    // The file is written after the page was opened, so the page is filled again to list it. The
    // position 1 left by the scene list is too far for a list of one and is brought back to 0.
    ASSERT_TRUE(Assets::Write("PoseMode/Cutscenes/wave.txt", "Wait:1\r\n"));
    editor.ShowMenu(30);
    EXPECT_EQ(Lines(), (Texts{"UP", "wave", "", "", "DOWN", "Back"}));
    EXPECT_EQ(editor.PoseFile, 0);
    // A started script would add a component, so the number of behaviours, inactive ones included,
    // must stay the same.
    const size_t scripts = GetScene().FindAll<Behaviour>(Search::All).size();
    Choose(3);
    EXPECT_EQ(editor.Menu, 30);
    EXPECT_EQ(GetScene().FindAll<Behaviour>(Search::All).size(), scripts) << "no script started";
    for (const int line : {1, 5}) Choose(line);
    EXPECT_EQ(editor.PoseFile, 0) << "a list shorter than a page does not scroll";

    // A folder that start-up never made is an empty list, not a crash.
    Choose(7);
    Walk({4, 4});
    EXPECT_EQ(Lines(), (Texts{"UP", "", "", "", "DOWN", "Back"}));
    // Both presses of "DOWN" and the empty line between them must leave an empty list at position
    // 0, on the same page.
    Walk({5, 2, 5});
    EXPECT_EQ(editor.PoseFile, 0);
    EXPECT_EQ(editor.Menu, 32);

    // The student list: lines 3 and 4 move the first shown and select; coming back shows the rest of the list.
    Choose(7);
    Walk({1, 1});
    const int students = std::ssize(GetScene().FindAll<StudentScript>());
    editor.CharacterID = students - 3;
    Walk({4});
    EXPECT_EQ(editor.CharacterID, students - 1);
    EXPECT_EQ(editor.Menu, 1);
    // The position doubles as the list's start, so the list now shows the last student alone, with
    // empty lines after.
    Choose(1);
    EXPECT_EQ(editor.Menu, 5);
    EXPECT_NE(Lines()[1], "Crash!");
    EXPECT_EQ(Lines()[2], "") << "past the last student";
    Choose(3);
    EXPECT_EQ(editor.Menu, 5) << "an empty line selects no one";
    Choose(5);
    // "DOWN" goes no further than the last full page, so from the last student it moves the list
    // back to show three again.
    EXPECT_EQ(editor.CharacterID, students - 3);
}

TEST_F(EditorMenuTest, EveryLineOfTheStudentListNamesItsStudent) {
    qz_PoseMod& editor = Editor();
    Key(Key::X);
    const std::vector<StudentScript*> students = GetScene().FindAll<StudentScript>();
    // Only full groups of three are shown, so the index into students in the message below stays
    // within the list.
    for (int first = 0; first + 3 <= std::ssize(students); first += 3) {
        editor.CharacterID = first;
        editor.ShowMenu(5);
        for (int line = 1; line <= 3; ++line) {
            const std::string text = Lines()[line];
            // A line that ends in "- " has a number but no name after it.
            EXPECT_FALSE(text.empty() || text.ends_with("- "))
                << text << " is " << Facet<Behaviour>(students[first + line - 1]).GetNode().Name();
        }
    }
}

TEST_F(EditorMenuTest, EachAccessoryLineSwitchesWhatItNamesAndScrollsTheList) {
    qz_PoseMod& editor = Editor();
    Key(Key::X);
    Walk({1, 1, 2, 4, 2});
    ASSERT_EQ(editor.Menu, 8);
    StudentScript& student = *editor.EditCharacter;
    const auto shown = [](const Ref<Node>& part) { return part->IsActiveSelf(); };

    editor.Accessory = 2;
    editor.ShowMenu(8);
    EXPECT_EQ(Lines()[2], "Chopsticks");
    // Only changes are compared, since a student may have either accessory on or off to begin
    // with.
    const bool sticks = shown(Facet<StudentBody>(student).Chopsticks[0]),
               phone = shown(Facet<StudentBody>(student).Phone);
    Choose(3);
    EXPECT_EQ(editor.Accessory, 3) << "the list scrolled by one";
    EXPECT_NE(shown(Facet<StudentBody>(student).Chopsticks[0]), sticks);
    // The two sticks are separate nodes but go on and off together.
    EXPECT_EQ(shown(Facet<StudentBody>(student).Chopsticks[1]), shown(Facet<StudentBody>(student).Chopsticks[0]));
    EXPECT_EQ(shown(Facet<StudentBody>(student).Phone), phone) << "the chopsticks line leaves the phone alone";
    editor.ShowMenu(8);
    EXPECT_EQ(Lines()[2], "Phone");
    Choose(3);
    EXPECT_NE(shown(Facet<StudentBody>(student).Phone), phone);
    // Compared with the state before the first choice: the sticks are still switched over, so the
    // phone line did not switch them back.
    EXPECT_NE(shown(Facet<StudentBody>(student).Chopsticks[0]), sticks) << "the phone line leaves the chopsticks alone";
}

TEST_F(EditorMenuTest, HeldButtonsChangeTheValuesOfTheirPageEveryFrame) {
    qz_PoseMod& editor = Editor();
    Key(Key::X);
    Walk({3});
    ASSERT_TRUE(Shrine().PromptBar->Show) << "a value page shows the bar";
    const float atmosphere = SchoolGlobals::SchoolAtmosphere;
    editor.Selected = 3;
    Hold(Button::Y, 3);
    // Each held frame changes the atmosphere by 10, so three frames make 30. Y raises the value
    // and X lowers it.
    EXPECT_FLOAT_EQ(SchoolGlobals::SchoolAtmosphere, atmosphere + 30);
    Hold(Button::X, 3);
    EXPECT_FLOAT_EQ(SchoolGlobals::SchoolAtmosphere, atmosphere);
    EXPECT_EQ(Lines()[2], fmt::format("Atmosphere: {}", atmosphere));

    Choose(7);
    EXPECT_FALSE(Shrine().PromptBar->Show) << "other pages hide it";
    Walk({1, 1, 2, 5, 4, 2});
    editor.Bone = 20;
    Choose(2);
    ASSERT_EQ(editor.EditTransform->Name(), "Head");
    Choose(5);
    ASSERT_EQ(editor.Menu, 18);
    const Vec3 head = editor.EditTransform->LocalPosition();
    editor.Selected = 2;
    Hold(Button::Y, 10);
    // Ten frames at an amount of 0.005 make 0.05 on y alone; the check after this one wants x
    // untouched.
    EXPECT_NEAR(editor.EditTransform->LocalPosition().y, head.y + 0.05f, 1e-5f);
    EXPECT_EQ(editor.EditTransform->LocalPosition().x, head.x);
    editor.Selected = 4;
    Hold(Button::X, 2);
    // The amount itself falls by 0.005 in each frame, so two frames take it from 0.005 to -0.005.
    EXPECT_NEAR(editor.Amount, -0.005f, 1e-6f) << "the amount is not held above zero";
    Choose(5);
    EXPECT_EQ(editor.EditTransform->LocalPosition(), kZero);
}

TEST_F(EditorMenuTest, TheParentAndChildListsPickTheObjectTheyShowInactiveOnesIncluded) {
    qz_PoseMod& editor = Editor();
    Node& root = GetScene().NewNode("Stack");
    root.AddChild("Hidden").SetActive(false);
    root.AddChild("Shown");
    Key(Key::X);
    editor.EditObjectRef[0] = root;
    // Only the page number is set, without filling the labels, because a choice depends on the
    // number and the cursor alone.
    editor.Menu = 22;
    Walk({2});
    ASSERT_EQ(editor.Menu, 24);
    EXPECT_EQ(Lines(), (Texts{"UP", "Stack", "Hidden", "Shown", "DOWN", "Back"}));
    Choose(4);
    EXPECT_EQ(editor.Menu, 2);
    EXPECT_EQ(editor.EditObjectRef[0]->Name(), "Shown");
    // Page 2 names the picked object on its second line.
    EXPECT_EQ(Lines()[1], "Shown");

    // Parents: the object first. "UP" from the top wraps within the list.
    editor.Menu = 22;
    Walk({1});
    EXPECT_EQ(Lines()[1], "Shown");
    EXPECT_EQ(Lines()[2], "Stack");
    Choose(1);
    EXPECT_EQ(editor.Menu, 23);
    EXPECT_NE(Lines()[1], "Crash!");
}

TEST_F(EditorMenuTest, AFailingActionShowsTheCrashPageAndBackLeavesIt) {
    qz_PoseMod& editor = Editor();
    Key(Key::X);
    editor.Menu = 6;
    // No student list was visited in this test, so there is no edited student for the action to
    // work on.
    editor.ShowMenu(6);
    Choose(1);  // clothes, with no student chosen
    EXPECT_EQ(editor.Menu, 200);
    EXPECT_EQ(Lines(), (Texts{"Crash!", "Crash!", "Crash!", "Crash!", "Crash!", "Back"}));
    Choose(7);
    EXPECT_EQ(editor.Menu, 0);
    EXPECT_EQ(Lines()[0], "Edit Characters");

    // A page whose texts can't be filled says so and keeps its number.
    editor.Menu = 10;
    editor.ShowMenu(10);
    EXPECT_EQ(Lines()[0], "Crash!");
    EXPECT_EQ(editor.Menu, 10);
}

TEST_F(EditorMenuTest, AClipPlayedFromItsPageLoopsUntilStopAndATextureStepPutsTheFirstPictureOn) {
    qz_PoseMod& editor = Editor();
    Key(Key::X);
    Walk({1, 1, 2, 5, 2});
    ASSERT_EQ(editor.Menu, 11);
    StudentScript& student = *editor.EditCharacter;
    Animation& animation = *Facet<StudentBody>(student).CharacterAnimation;
    const std::vector<std::string> clips = animation.ClipNames();
    ASSERT_GE(clips.size(), 2u);
    EXPECT_EQ(Lines()[2], clips[0]);
    Choose(3);
    EXPECT_EQ(editor.AnimName, clips[0]);
    Choose(4);
    EXPECT_EQ(editor.AnimName, clips[1]);
    EXPECT_TRUE(animation.IsPlaying(clips[1]));
    const Ref<qz_LoopAnimation> loop = Facet<Behaviour>(student).GetNode().Get<qz_LoopAnimation>();
    ASSERT_TRUE(loop);
    // Playing a clip adds the component if it is missing and otherwise reuses it. Two of them
    // would each look after a clip on the same student.
    EXPECT_EQ(Facet<Behaviour>(student).GetNode().GetAll<qz_LoopAnimation>().size(), 1u)
        << "the second clip uses the same one";
    EXPECT_TRUE(loop->Loop);
    EXPECT_EQ(loop->LoopAnimation, clips[1]);
    EXPECT_EQ(loop->ThisCharacter.Get(), &student);
    EXPECT_EQ(animation[clips[1]].Wrap, WrapMode::Loop);
    Choose(1);
    // Stop has to clear the component's flag as well as halt the animation that is playing.
    EXPECT_FALSE(loop->Loop);
    EXPECT_FALSE(animation.IsPlaying());
    // "DOWN" from the first clip comes round past the last.
    Choose(5);
    EXPECT_EQ(editor.Anim, std::ssize(clips));

    // Sorted first among the pictures beside the players' folder.
    ASSERT_TRUE(Assets::Write("0000_first.png", Image(3, 5, Pixel::From(kRed)).EncodePng()));
    Choose(7);
    Choose(7);
    Walk({4, 5});
    ASSERT_EQ(editor.Menu, 26);
    // The texture page works on the editor's current object, which choosing a student by the list
    // need not have set to this node.
    editor.EditObjectRef[0] = Facet<Behaviour>(student).GetNode();
    Choose(2);
    EXPECT_EQ(editor.Tex1i, 0);
    const std::vector<qz_TextureModule*> modules =
        Facet<Behaviour>(student).GetNode().GetAllInChildren<qz_TextureModule>();
    ASSERT_EQ(modules.size(), 1u);
    const TexturePtr& put = Facet<StudentBody>(student).MyRenderer->Materials[1].MainTexture;
    // The material must hold the very texture that the module keeps, not a second copy of the
    // picture.
    EXPECT_EQ(put, modules[0]->Tex1);
    EXPECT_EQ(put->Width(), 3);
    EXPECT_EQ(put->Height(), 5);
    Choose(1);
    EXPECT_EQ(Facet<Behaviour>(student).GetNode().GetAllInChildren<qz_TextureModule>().size(), 1u)
        << "the module is found again";
}

TEST_F(EditorMenuTest, BringingOutASpecialShowsItsFigureAndDazIdozLeavesHisMusicOff) {
    qz_PoseMod& editor = Editor();
    // Hidden beforehand, so that being active afterwards can only come from SpawnSpecial.
    editor.SpecialsRefs[3]->SetActive(false);
    editor.SpawnSpecial("Kitten");
    EXPECT_TRUE(editor.SpecialsRefs[3]->IsActiveSelf());

    // The five delinquents are found by the markers in their hair, each once.
    std::set<const Node*> gang;
    for (int special = 10; special <= 14; ++special) {
        ASSERT_TRUE(editor.SpecialsRefs[special]) << special;
        EXPECT_TRUE(editor.SpecialsRefs[special]->Get<DelinquentScript>()) << special;
        gang.insert(editor.SpecialsRefs[special].Get());
    }
    // A set keeps a node once, so five entries mean that no delinquent was found for two places.
    EXPECT_EQ(gang.size(), 5u);

    // The ghost is let stay: her own script, which hides her again, is switched off first.
    ASSERT_TRUE(editor.SpecialsRefs[2]);
    Node& ghost = *editor.SpecialsRefs[2];
    ghost.SetActive(false);
    editor.SpawnSpecial("Ghost-chan");
    EXPECT_TRUE(ghost.IsActiveSelf());
    EXPECT_FALSE(ghost.Get<GhostScript>()->IsEnabled());
    // These frames give her own script the chance to hide her again if it were still running.
    RunFrames(3);
    EXPECT_TRUE(ghost.IsActiveSelf());

    HappyScript& happy = The<HappyScript>();
    // The figure is hidden first. Bringing it out must also switch off both HappyScript and the
    // figure's audio source, or the music would come along with it.
    happy.Diz->SetActive(false);
    editor.SpawnSpecial("Daz-idoz");
    ASSERT_EQ(editor.SpecialsRefs[9].Get(), happy.Diz.Get());
    EXPECT_TRUE(happy.Diz->IsActiveSelf());
    EXPECT_FALSE(happy.IsEnabled());
    EXPECT_FALSE(happy.Diz->Get<AudioSource>()->IsEnabled());
    EXPECT_EQ(editor.Specials[9], "Daz-idoz");

    // Names that only stand in the list do nothing, and one whose figure is gone marks the list.
    editor.SpawnSpecial("Nemesis");
    // The reference happy is not used after this. The frames that follow let the removal go
    // through before the name is asked for again.
    happy.GetNode().Destroy();
    RunFrames();
    editor.SpawnSpecial("Daz-idoz");
    // The failure is written into the list's own entry, so the name itself tells the player that
    // this special is gone.
    EXPECT_EQ(editor.Specials[9], "Daz-idoz Crashed!");
}

}  // namespace
}  // namespace zv
