/*
 * Drives the mission menu scene with pad buttons and keys and checks its list, its random window,
 * its code window and its custom grid. Open is the way in: it passes the intro, selects a list
 * entry and confirms it, and the tests then read the menu's public fields and labels. A mission
 * travels as a 19-digit ID, which the code window judges and the grid writes again, so several
 * tests check that ID against the choices that made it. Starting a mission carries those choices
 * into MissionModeGlobals, from which the objective list is drawn as well.
 */
#include <set>

#include "engine/ui/widgets.h"
#include "home/scene_test.h"
#include "modes/mission/mission_mode_menu_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/prompts/prompt_swap_script.h"
#include "state/globals/mission_mode_globals.h"
#include "state/globals/option_globals.h"
#include "state/tables/json_script.h"

namespace zv {
namespace {

using Menu = MissionModeMenuScript;

class MissionMenuTest : public SceneTest {
protected:
    // Looked up at each call, so it also finds the right menu after the scene has been entered
    // anew.
    Menu& TheMenu() { return The<Menu>(); }

    /// Past the intro, and on to the list's entry.
    void Open(int entry) {
        // Entering and skipping the intro happen once; later calls in the same scene expect the
        // list to be showing already. The entry is set directly, without stepping through the
        // list.
        if (GetScene().Name() != "MissionModeScene") {
            Enter("MissionModeScene");
            Press(Button::A);
        }
        TheMenu().Selected = entry;
        Press(Button::A);
    }
};

struct CodeCase {
    const char* Typed;
    const char* Verdict;
    /// The Mission ID written after loading it; empty when it is refused.
    const char* Rewritten = "";
};

constexpr const char* kValid = "Valid Mission ID!";
constexpr const char* kTooShort = "A Mission ID must be 19 numbers long.";

// Read from the left, a code holds two digits for the target, two for the weapon, one for
// clothing, one for disposal, eleven flags of 0 or 1, the Nemesis level, and 1 for high
// population. In 0214531111111111141 the three requirements 14, 5 and 3 leave room for six flags
// among the nine objectives, so the last five flags are written back as 0.
const CodeCase kCodes[] = {
    {"0501001100000000010", kValid, "0501001100000000010"},
    {"0700000000000000000", kValid, "0700000000000000000"},
    // Only the first nineteen characters count.
    {"0501001100000000010999", kValid, "0501001100000000010"},
    // No more than nine objectives beyond the kill are lit, in index order.
    {"0214531111111111141", kValid, "0214531111110000041"},
    // The target rule wraps 95 to 2 before the code is written again.
    {"9500000000000000001", kValid, "0200000000000000001"},
    {"12345", kTooShort},
    {"-501001100000000010", "Invalid Mission ID (Cannot be negative number)"},
    {"3300000000000000001", "Invalid Mission ID (Target cannot be Rinaka...yet.)"},
    {"0100000000000000000", "Invalid Mission ID (Target cannot be Ravoza)"},
    {"0000000000000000000", "Invalid Mission ID (No target specified)"},
    {"4000000000000000000", "Invalid Mission ID (Population too low)"},
    {"0511000000000000000", "Invalid Mission ID (Weapon does not apply to Mission Mode)"},
    {"0515000000000000000", "Invalid Mission ID (Weapon does not exist)"},
    {"0500600000000000000", "Invalid Mission ID (Clothing does not exist)"},
    {"0500040000000000000", "Invalid Mission ID (Disposal method does not exist)"},
    {"0500000000000000050", "Invalid Mission ID (Nemesis level too high)"},
    {"0500002000000000000", "Invalid Mission ID (One of those conditions should be 1 or 0)"},
    // A letter is no digit, wherever it stands among the nineteen.
    {"050100110000000a010", kTooShort},
    {"2a00000000000000000", kTooShort},
    {"0500000000000000000x", kValid, "0500000000000000000"},
};

TEST_F(MissionMenuTest, TypedCodesAreJudgedAndValidOnesWrittenAgainFromTheGrid) {
    Open(Menu::kLoadEntry);
    for (const CodeCase& code : kCodes) {
        SCOPED_TRACE(code.Typed);
        ASSERT_EQ(TheMenu().Phase, Menu::kLoad);
        // The text goes straight into the label, and the frames after it let the menu judge it.
        // The verdict is there before A is pressed.
        TheMenu().LoadMissionLabel->Text = code.Typed;
        RunFrames();
        EXPECT_EQ(TheMenu().ErrorLabel->Text, code.Verdict);
        Press(Button::A);
        // A refused code has an empty Rewritten, whose first character is the terminator. A must
        // then leave the window open, ready for the next code.
        if (*code.Rewritten == 0) {
            EXPECT_EQ(TheMenu().Phase, Menu::kLoad);
            continue;
        }
        ASSERT_EQ(TheMenu().Phase, Menu::kCustom);
        EXPECT_EQ(TheMenu().MissionID, code.Rewritten);
        EXPECT_EQ(TheMenu().MissionIDLabel->Text, code.Rewritten);
        // B leads from the grid back to the list. Opening the load entry again from there gives
        // the next row the load phase it asserts at its start.
        Press(Button::B);
        TheMenu().Selected = Menu::kLoadEntry;
        Press(Button::A);
    }
}

TEST_F(MissionMenuTest, TheLoadWindowsBarShowsTheKeysThatWorkWhileItsFieldHasThem) {
    Open(Menu::kLoadEntry);
    // The glyph is switched to keyboard and mouse before its name is read, so the result does not
    // depend on the device used last.
    const auto key_shown = [&](Slot slot) {
        const Ref<Sprite>& glyph = TheMenu().PromptBar->Button[static_cast<int>(slot)];
        glyph->GetNode().Get<PromptSwapScript>()->UpdateSpriteType(InputDeviceType::MouseAndKeyboard);
        return glyph->SpriteName();
    };
    EXPECT_EQ(key_shown(Slot::A), "KeyEnter");
    EXPECT_EQ(key_shown(Slot::B), "KeyEsc");
    // Escape leaves as B does, and the list's bar shows the usual keys again.
    Tap(Key::Escape);
    ASSERT_EQ(TheMenu().Phase, Menu::kList);
    EXPECT_EQ(key_shown(Slot::A), "KeyE");
}

TEST_F(MissionMenuTest, ARequirementLoadedOffIsLitWithTheIdItShows) {
    Open(Menu::kLoadEntry);
    // The weapon digits are 00, so the requirement is off, yet its cell still offers weapon 1.
    // Lighting it must write the offered 01 into the ID, not the loaded 00, and raise the
    // difficulty from 1 to 2.
    TheMenu().LoadMissionLabel->Text = "0700000000000000000";
    RunFrames();
    Press(Button::A);
    ASSERT_EQ(TheMenu().Phase, Menu::kCustom);
    // Down to the weapon's cell, lit there.
    Tap(Key::Down);
    Press(Button::A);
    EXPECT_EQ(TheMenu().CustomDescs[Menu::kWeaponCell]->Text, "Kill with the Kitchen Knife");
    EXPECT_EQ(TheMenu().MissionID, "0701000000000000000");
    EXPECT_EQ(TheMenu().Difficulty, 2);
}

TEST_F(MissionMenuTest, RedrawnObjectivesNeverRepeatAndKeepOnlyTheirOwnRequirements) {
    Open(Menu::kRandomEntry);
    ASSERT_EQ(TheMenu().Phase, Menu::kRandom);
    // Ten is the top difficulty: the kill and nine drawn objectives. Staying near it makes a
    // repeated objective most likely to show.
    Tap(Key::Right, 9);
    ASSERT_EQ(TheMenu().Difficulty, 10);
    // Odd draws press X. Draws 2, 6, 10 and so on step right at the top, and draws 0, 4, 8 and so
    // on step left to 9 and then right again.
    for (int draw = 0; draw < 40; ++draw) {
        if (draw % 2) {
            Press(Button::X);
        } else {
            // At ten a step right draws the tenth objective again; a step left drops it.
            Tap(draw % 4 ? Key::Right : Key::Left);
            if (TheMenu().Difficulty < 10) Tap(Key::Right);
        }
        const Menu& menu = TheMenu();
        // A set swallows duplicates, so its size matches the number of objectives when no two are
        // alike. Slots count from 2 because the first objective is the kill; at difficulty 10 that
        // makes nine codes.
        std::set<int> codes;
        for (int slot = 2; slot <= menu.Difficulty; ++slot) {
            EXPECT_GE(menu.Conditions[slot], 1);
            EXPECT_LE(menu.Conditions[slot], kConditionCount);
            codes.insert(menu.Conditions[slot]);
        }
        EXPECT_EQ(static_cast<int>(codes.size()), menu.Difficulty - 1);
        // An ID must be non-zero exactly when its condition is among those drawn. An ID left over
        // from an earlier draw would break this, as would a condition drawn without one.
        EXPECT_EQ(menu.RequiredWeaponID != 0, codes.contains(MissionCondition::RequiredWeapon));
        EXPECT_EQ(menu.RequiredClothingID != 0, codes.contains(MissionCondition::RequiredClothing));
        EXPECT_EQ(menu.RequiredDisposalID != 0, codes.contains(MissionCondition::RequiredDisposal));
        EXPECT_NE(menu.RequiredWeaponID, kUnusableWeaponID);
        EXPECT_LE(menu.TargetID, kLastUsualTarget);
        // Target 33 is the one the code window refuses as Rinaka, so a random mission must not
        // pick it either.
        EXPECT_NE(menu.TargetID, 33);
    }
}

TEST_F(MissionMenuTest, TheGridsTargetStepsPastRinakaAndWrapsWithThePopulation) {
    Open(Menu::kCustomEntry);
    ASSERT_EQ(TheMenu().TargetID, 2);
    // X steps the target back and A steps it forward. Stepping back from 2 wraps to the last
    // target, so target 1, which the code window refuses as Ravoza, is never landed on here.
    Press(Button::X);
    EXPECT_EQ(TheMenu().TargetID, kLastUsualTarget);
    Press(Button::A);
    EXPECT_EQ(TheMenu().TargetID, 2);

    // Y turns on high population, which moves the upper end of the wrap to the last crowd target.
    Press(Button::Y);
    ASSERT_TRUE(OptionGlobals::HighPopulation);
    Press(Button::X);
    EXPECT_EQ(TheMenu().TargetID, kLastCrowdTarget);
    // Placed next to the gap at 33 so that one step each way has to cross it: 32 to 34, and back
    // to 32.
    TheMenu().TargetID = 32;
    Press(Button::A);
    EXPECT_EQ(TheMenu().TargetID, 34);
    Press(Button::X);
    EXPECT_EQ(TheMenu().TargetID, 32);
    // The ID keeps up with both choices: its first two digits are the target, its last digit the
    // population.
    EXPECT_EQ(TheMenu().MissionID.substr(0, 2), "32");
    EXPECT_EQ(TheMenu().MissionID.back(), '1');
}

TEST_F(MissionMenuTest, TheGridLightsNoTenthCondition) {
    Open(Menu::kCustomEntry);
    EXPECT_EQ(TheMenu().CustomNemesisLabel->Text, "Nemesis: Off");
    // Down the first column from the weapon to the first rule, then up the second.
    for (const Key step :
         {Key::Down, Key::Down, Key::Down, Key::Down, Key::Right, Key::Up, Key::Up, Key::Up, Key::Up}) {
        Tap(step);
        Press(Button::A);
    }
    ASSERT_EQ(TheMenu().CustomSelected, 7);
    ASSERT_EQ(TheMenu().Difficulty, 10);
    const std::string full = TheMenu().MissionID;
    EXPECT_EQ(full.substr(2, 9), "011111111");
    // The columns lie six cells apart, so right from 7 lands on 13. A there has to change neither
    // the difficulty nor the ID, as all nine places are taken.
    Tap(Key::Right);
    ASSERT_EQ(TheMenu().CustomSelected, 13);
    Press(Button::A);
    EXPECT_EQ(TheMenu().Difficulty, 10);
    EXPECT_EQ(TheMenu().MissionID, full);
    // Switching off a lit cell still works when the grid is full. Cell 7 owns the ID's digit at
    // index 7, which falls back to 0.
    Tap(Key::Left);
    Press(Button::A);
    EXPECT_EQ(TheMenu().Difficulty, 9);
    EXPECT_EQ(TheMenu().MissionID[7], '0');
}

TEST_F(MissionMenuTest, TheObjectiveListShowsTheStoredMission) {
    Enter("MissionModeScene");
    // The globals are written after the scene has opened, so UpdateGraphics must be called for the
    // list to show them. Difficulty 3 means three rows: the kill in row 1 and the conditions of
    // slots 2 and 3; row 4 stays hidden.
    MissionModeGlobals::MissionTarget = 5;
    MissionModeGlobals::MissionDifficulty = 3;
    MissionModeGlobals::MissionRequiredWeapon = 2;
    MissionModeGlobals::SetMissionCondition(2, MissionCondition::RequiredWeapon);
    MissionModeGlobals::SetMissionCondition(3, MissionCondition::SecurityCameras);
    Menu& list = TheMenu();
    list.UpdateGraphics();
    EXPECT_EQ(list.Descs[1]->Text, "Kill " + list.JSON->Students[5].Name + ".");
    EXPECT_EQ(list.Descs[2]->Text, "Kill with the Katana");
    EXPECT_EQ(list.Descs[3]->Text, "Avoid the security cameras.");
    EXPECT_EQ(list.Icons[3]->Texture, list.ConditionIcons[MissionCondition::SecurityCameras]);
    EXPECT_TRUE(list.Objectives[3]->IsActiveSelf());
    EXPECT_FALSE(list.Objectives[4]->IsActiveSelf());
}

TEST_F(MissionMenuTest, TheReturnEntryLeavesForTheTitleAndAStartedMissionForTheSchool) {
    Open(Menu::kReturnEntry);
    EXPECT_TRUE(Reaches("TitleScene", 4));
    Restart();
    Open(Menu::kRandomEntry);
    // Switched on just before the start, to show that starting a mission does not clear it.
    OptionGlobals::HighPopulation = true;
    Press(Button::A);
    EXPECT_TRUE(MissionModeGlobals::MissionMode);
    EXPECT_TRUE(OptionGlobals::HighPopulation);
    EXPECT_TRUE(Reaches("SchoolScene", 4));
}

TEST_F(MissionMenuTest, AStartedRandomMissionStoresWhatItsWindowShows) {
    Open(Menu::kRandomEntry);
    Tap(Key::Right, 6);
    Tap(Key::Down);
    Press(Button::X);
    const Menu& menu = TheMenu();
    ASSERT_EQ(menu.Difficulty, 7);
    // Noted before A is pressed, because starting the mission leaves for another scene and `menu`
    // refers to an object of this one.
    const struct {
        Array<int> Conditions;
        int RequiredWeaponID, RequiredClothingID, RequiredDisposalID, TargetID;
        std::string TargetName;
    } shown{menu.Conditions,         menu.RequiredWeaponID, menu.RequiredClothingID,
            menu.RequiredDisposalID, menu.TargetID,         menu.TargetName};
    Press(Button::A);
    EXPECT_EQ(MissionModeGlobals::MissionDifficulty.Get(), 7);
    // A difficulty of 7 is the kill and six conditions, stored under the same slots 2 to 7 that
    // the window uses.
    for (int slot = 2; slot <= 7; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(MissionModeGlobals::GetMissionCondition(slot), shown.Conditions[slot]);
    }
    EXPECT_EQ(MissionModeGlobals::MissionRequiredWeapon.Get(), shown.RequiredWeaponID);
    EXPECT_EQ(MissionModeGlobals::MissionRequiredClothing.Get(), shown.RequiredClothingID);
    EXPECT_EQ(MissionModeGlobals::MissionRequiredDisposal.Get(), shown.RequiredDisposalID);
    EXPECT_EQ(MissionModeGlobals::MissionTarget.Get(), shown.TargetID);
    EXPECT_EQ(MissionModeGlobals::MissionTargetName.Get(), shown.TargetName);
    EXPECT_EQ(MissionModeGlobals::NemesisDifficulty.Get(), 1);
}

}  // namespace
}  // namespace zv
