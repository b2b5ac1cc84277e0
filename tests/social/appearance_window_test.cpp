/*
 * Drives the appearance window through its selected row and the A button, and checks what it
 * ticks, stores and hands back to the talk. Open includes the button release that makes the window
 * ready, so the tests call it before Choose or Tap. Choices land in StudentGlobals and
 * DatingGlobals, and the last test enters the school a second time to show that ticks and looks
 * are rebuilt from them.
 */
#include "engine/input/input_state.h"
#include "player/input/input_manager_script.h"
#include "player/zelvire/zelvire_interaction_type.h"
#include "player/zelvire/zelvire_motion.h"
#include "school/looks/cosmetic_script.h"
#include "school/student/student_body.h"
#include "school/student/student_ids.h"
#include "social/love/appearance_window_script.h"
#include "state/globals/dating_globals.h"
#include "state/globals/student_globals.h"
#include "support/school_test.h"

namespace zv {
namespace {

class AppearanceWindowTest : public SchoolTest {
protected:
    AppearanceWindowScript& Window() { return The<AppearanceWindowScript>(); }
    void Open() {
        Window().Open();
        RunFrames();
        Press(Button::A);  // The release that makes it ready; the press itself was the wheel's.
    }
    // Sets the row directly, so that choosing does not depend on cursor movement. Choosing a
    // ticked row again unticks it.
    void Choose(int row) {
        Window().Selected = row;
        Press(Button::A);
    }
    // The release gets its own frames, so that the next tap is a fresh press and not the same key
    // still held.
    void Tap(Key key) {
        InputState::Current().SetKey(key, true);
        RunFrames();
        InputState::Current().SetKey(key, false);
        RunFrames();
    }
    bool Ticked(int row) { return Window().Checks[row]->IsActiveSelf(); }
};

TEST_F(AppearanceWindowTest, TheHeldButtonThatOpenedItChoosesNothing) {
    EnterSchool();
    // The button is down before the window opens and stays down for ten frames, as it would from
    // the choice that led here.
    InputState::Current().Scripted.Buttons.Set(Button::A, true);
    Window().Open();
    RunFrames(10);
    EXPECT_FALSE(Window().Ready);
    EXPECT_FALSE(Ticked(1));
    InputState::Current().Scripted.Buttons.Set(Button::A, false);
    RunFrames();
    EXPECT_TRUE(Window().Ready);
    // No row is set first, so this also shows that the cursor starts on row 1.
    Press(Button::A);
    EXPECT_TRUE(Ticked(1));
    EXPECT_EQ(StudentGlobals::CustomSuitorHair, 22);
}

TEST_F(AppearanceWindowTest, PairedRowsExcludeEachOtherAndUntickingStoresNothing) {
    struct Pair {
        int First, Second, FirstValue, SecondValue;
        int (*Stored)();
    };
    // Both rows of a pair write the same setting. In the first pair row 1 stores 22, row 2
    // replaces it with 21 and unticks row 1, and row 2 again leaves 0. Partners need not be
    // neighbours: row 6 excludes row 8.
    const Pair pairs[] = {
        {1, 2, 22, 21, [] { return static_cast<int>(StudentGlobals::CustomSuitorHair); }},
        {3, 4, 3, 1, [] { return static_cast<int>(StudentGlobals::CustomSuitorAccessory); }},
        {6, 8, 6, 7, [] { return static_cast<int>(StudentGlobals::CustomSuitorEyewear); }},
    };
    EnterSchool();
    Open();
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.First);
        Choose(pair.First);
        EXPECT_EQ(pair.Stored(), pair.FirstValue);
        Choose(pair.Second);
        EXPECT_EQ(pair.Stored(), pair.SecondValue);
        EXPECT_FALSE(Ticked(pair.First));
        EXPECT_TRUE(Ticked(pair.Second));
        EXPECT_FALSE(DatingGlobals::GetSuitorCheck(pair.First));
        EXPECT_TRUE(DatingGlobals::GetSuitorCheck(pair.Second));
        Choose(pair.Second);
        EXPECT_EQ(pair.Stored(), 0);
        EXPECT_FALSE(Ticked(pair.Second));
        EXPECT_FALSE(DatingGlobals::GetSuitorCheck(pair.Second));
    }
    Choose(9);
    EXPECT_TRUE(StudentGlobals::CustomSuitorTan);
    Choose(9);
    EXPECT_FALSE(StudentGlobals::CustomSuitorTan);
    // Ticking rows does not put the custom look into force; the last test gets that by choosing
    // row 11.
    EXPECT_FALSE(StudentGlobals::CustomSuitor);
}

TEST_F(AppearanceWindowTest, TheCursorSkipsTheGapAndWrapsAtBothEnds) {
    struct Move {
        int From;
        Key Tapped;
        int To;
    };
    EnterSchool();
    Open();
    // Row 10 is the gap, so 11 and 9 are neighbours. The move from 4 to 5 is the plain step for
    // comparison.
    for (const Move& move : {Move{11, Key::Up, 9}, Move{9, Key::Down, 11}, Move{1, Key::Up, 11}, Move{11, Key::Down, 1},
                             Move{4, Key::Down, 5}}) {
        SCOPED_TRACE(move.From);
        Window().Selected = move.From;
        Tap(move.Tapped);
        EXPECT_EQ(Window().Selected, move.To);
        // The highlight drops 50 a row: row 1 is at 250, row 9 at -150 and row 11 at -250.
        EXPECT_EQ(Window().Highlight->LocalPosition().y, 300 - 50.0f * move.To);
    }
}

TEST_F(AppearanceWindowTest, DoneHandsBackToTheTalkAndDressesHimFromTheNextDay) {
    EnterSchool();
    Open();
    Choose(1);
    Choose(5);
    Choose(11);
    EXPECT_TRUE(StudentGlobals::CustomSuitor);
    EXPECT_FALSE(Window().Show);
    EXPECT_EQ(Facet<ZelvireMotion>(Zelvire()).Interaction, ZelvireInteractionType::ChangingAppearance);
    EXPECT_EQ(Facet<ZelvireMotion>(Zelvire()).TalkTimer, 3);
    // Show falls at once, but the window's node is given a second to become inactive.
    RunSeconds(1);
    EXPECT_FALSE(Window().Window->IsActiveSelf());

    // Entering again stands for the next day: row 1 comes back as hairstyle 22 and row 5 as yellow
    // hair.
    EnterSchool();
    EXPECT_TRUE(Ticked(1));
    EXPECT_TRUE(Ticked(5));
    EXPECT_FALSE(Ticked(2));
    const CosmeticScript& looks = *Facet<StudentBody>(Student(kSuitorID)).Cosmetic;
    EXPECT_EQ(looks.Hairstyle, 22);
    EXPECT_EQ(looks.HairColor, "Yellow");
}

}  // namespace
}  // namespace zv
