/*
 * Checks how typed global values map onto the flat key store of `Prefs`, by writing through one
 * side and reading through the other. A plain value lies under its name, and a value with an id
 * under the name, an underscore and the id. The ids in use are listed in a companion `_Keys`
 * string, which the `KeysOf` functions parse and class-wide erasing goes by.
 */
#include "state/globals/globals.h"

#include "engine/storage/prefs.h"
#include "state/save/save_data.h"
#include "support/engine_test.h"

namespace zv {
namespace {

using GlobalsTest = EngineTest;

TEST_F(GlobalsTest, ValuesLieUnderTheirFixedKeys) {
    PlayerGlobals::Kills = 2;
    PlayerGlobals::Kills++;
    DateGlobals::Weekday = DayOfWeek::Friday;
    PoseModeGlobals::PoseScale = Vec3(1, 2, 3);
    // Student 7 is set again after student 3, so the list has to keep the order of first setting
    // without a second 7: `7|3`.
    StudentGlobals::SetStudentDead(7, true);
    StudentGlobals::SetStudentDead(3, false);
    StudentGlobals::SetStudentDead(7, false);
    StudentGlobals::SetStudentColor(7, {0.1f, 0.2f, 0.3f, 0.4f});
    ClubGlobals::SetQuitClub(ClubType::MartialArts, true);
    ConversationGlobals::SetTopicLearnedByStudent(3, 14, true);
    PlayerGlobals::SetStudentDiaryShot("Zuv Zazor", true);

    EXPECT_EQ(Prefs::GetInt("Kills"), 3);
    EXPECT_EQ(fmt::format("{}", PlayerGlobals::Kills), "3");
    EXPECT_EQ(Prefs::GetInt("Weekday"), 5);
    EXPECT_EQ(Prefs::GetFloat("PoseScale_Z"), 3);
    // The default of -1 tells a stored false, which is 0, from a key that does not exist.
    EXPECT_EQ(Prefs::GetInt("StudentDead_7", -1), 0);
    EXPECT_EQ(Prefs::GetString("StudentDead_Keys"), "7|3");
    EXPECT_EQ(Prefs::GetFloat("StudentColor_7_A"), 0.4f);
    EXPECT_EQ(Prefs::GetInt("QuitClub_6"), 1);
    EXPECT_EQ(Prefs::GetString("QuitClub_Keys"), "6");
    EXPECT_EQ(Prefs::GetInt("TopicLearnedByStudent_3_14"), 1);
    EXPECT_EQ(Prefs::GetString("TopicLearnedByStudent_Keys"), "3^14");
    EXPECT_EQ(Prefs::GetInt("StudentDiaryShot_Zuv Zazor"), 1);
}

TEST_F(GlobalsTest, OnlyOneIsTrueAndUnsetIsZero) {
    Prefs::SetInt("LoveSick", 2);
    EXPECT_FALSE(GameGlobals::LoveSick);
    EXPECT_EQ(StudentGlobals::GetStudentColor(4).a, 0);
    EXPECT_TRUE(MissionModeGlobals::MissionTargetName == "");
    EXPECT_TRUE(DateGlobals::Weekday == DayOfWeek::Sunday);
}

TEST_F(GlobalsTest, MalformedAndRepeatedIdsAreSkipped) {
    // The empty piece, `x`, 1.5 and the number too large for an int are dropped and the second 5
    // is a repeat, which leaves 5 and -3.
    Prefs::SetString("StudentReputation_Keys", "5||x|5|99999999999|-3|1.5");
    Prefs::SetString("ClubClosed_Keys", "4|Art|Chess|Drama");
    Prefs::SetString("TopicLearnedByStudent_Keys", "3^14|3|^|3^14|1^2^3");

    EXPECT_EQ(StudentGlobals::KeysOfStudentReputation(), (std::vector{5, -3}));
    EXPECT_EQ(ClubGlobals::KeysOfClubClosed(), (std::vector{ClubType::Art, ClubType::Drama}));
    EXPECT_EQ(ConversationGlobals::KeysOfTopicLearnedByStudent().size(), 1u);
    EXPECT_EQ(StudentSaveData::ReadFromGlobals().StudentReputation.Count(), 2);
}

TEST_F(GlobalsTest, AClassErasesOnlyItsOwnListedKeys) {
    PlayerGlobals::Reputation = -5;
    PlayerGlobals::SetPhotoPosition(3, {1, 2});
    // Stored without an entry in a `_Keys` list, so erasing the class does not find it.
    Prefs::SetInt("Photo_9", 1);
    HomeGlobals::Night = true;

    PlayerGlobals::DeleteAll();
    EXPECT_EQ(Prefs::Keys(), (std::vector<std::string>{"Night", "Photo_9"}));
}

TEST_F(GlobalsTest, ErasingTheStoreKeepsOnlyTheVersion) {
    GameGlobals::LoveSick = true;
    Globals::DeleteAll();
    EXPECT_TRUE(Prefs::Keys().empty());

    ApplicationGlobals::VersionNumber = 1.5f;
    TaskGlobals::SetTaskStatus(6, 2);
    Globals::DeleteAll();
    EXPECT_EQ(Prefs::Keys().size(), 1u);
    EXPECT_EQ(ApplicationGlobals::VersionNumber.Get(), 1.5f);
}

}  // namespace
}  // namespace zv
