/*
 * Holds the student and topic tables to rules about particular ids, names, seats and schedules.
 * The fixture loads the student table afresh for each test, and rows are looked up by id, from 1
 * to 100. Ids 1 to 89 are checked as students with a seat and a full day, 90 to 92 as empty or
 * reserved slots, and 93 to 100 as staff. Changing a row in the table can therefore fail a test
 * here even though the row itself reads well.
 */
#include <gmock/gmock.h>

#include <set>

#include "content/school/name_pools.h"
#include "content/school/school_world.h"
#include "state/tables/json_script.h"
#include "state/tables/student_json.h"
#include "support/engine_test.h"

namespace zv {
namespace {

using testing::AnyOfArray;
using testing::StartsWith;

/// The shipped student table against what the game's logic assumes of particular ids.
class CastTest : public EngineTest {
protected:
    bool Does(int id, std::string_view action) const {
        return std::ranges::any_of(cast_[id].ScheduleBlocks,
                                   [&](const ScheduleBlock& block) { return block.Action == action; });
    }
    // Ids come out in ascending order, so the result can be compared directly with a written list.
    std::vector<int> MembersOf(ClubType club) const {
        std::vector<int> members;
        for (int id = 1; id <= 100; ++id) {
            if (cast_[id].Club == club) members.push_back(id);
        }
        return members;
    }

    const Array<StudentJson> cast_ = StudentJson::LoadFromJson();
};

TEST_F(CastTest, NamedPeopleAndEmptySlotsAreWhereTheGameLooksForThem) {
    const std::set<int> named_extras{34, 36, 39, 40, 41};
    std::set<std::string> first_names;
    for (int id = 1; id <= 100; ++id) {
        SCOPED_TRACE(id);
        const StudentJson& row = cast_[id];
        // Id 90 is the one slot that must fail to load.
        EXPECT_EQ(row.Success, id != 90);
        if (id == 91 || id == 92) {
            EXPECT_EQ(row.Name, "Reserved");
        } else {
            // The first word of each name must be new to the set: "Zuv Zazor" enters as "Zuv", and
            // a name without a space enters whole.
            EXPECT_TRUE(first_names.insert(row.Name.substr(0, row.Name.find(' '))).second) << row.Name;
        }
    }
    for (const Array<std::string>& pool : {pools::FirstNames(), pools::MaleNames()}) {
        // The pools go into the same set, so a pool name may not match a first name in the table,
        // a name in the other pool or one in its own.
        for (const std::string& name : pool) EXPECT_TRUE(first_names.insert(name).second) << name;
    }
    for (const auto& [id, name] :
         {std::pair{1, "Ravoza"}, {7, "Viveda"}, {16, "Zuv Zazor"}, {17, "Vovov"}, {33, "Rinaka Tokaze"}}) {
        // Only the start is compared, so a row may carry a longer name.
        EXPECT_THAT(cast_[id].Name, StartsWith(name));
    }
    for (const int id : named_extras) EXPECT_EQ(cast_[id].Club, ClubType::None) << id;
}

TEST_F(CastTest, PeopleWithAPartToPlayFitIt) {
    for (const int id : {2, 3, 4, 5, 6, 7, 16, 17, 18, 24, 25, 26, 32, 33, 34, 36, 39, 40, 41})
        EXPECT_EQ(cast_[id].Gender, 0) << id;
    for (const int id : {1, 13, 15, 21, 22, 23}) EXPECT_EQ(cast_[id].Gender, 1) << id;
    // Gender must alternate with the id: 26, 28 and 30 are 0, while 27, 29 and 31 are 1.
    for (int id = 26; id <= 31; ++id) EXPECT_EQ(cast_[id].Gender, id % 2) << id << " would clean the wrong toilets";
    EXPECT_EQ(MembersOf(ClubType::MartialArts), (std::vector{21, 22, 23, 24, 25}));
    EXPECT_EQ(MembersOf(ClubType::Occult), (std::vector{26, 27, 28, 29, 30, 31}));
    EXPECT_EQ(cast_[33].Club, ClubType::None);
    EXPECT_EQ(cast_[13].Crush, 7);
    EXPECT_EQ(cast_[15].Accessory, "1");
    EXPECT_EQ(cast_[17].Accessory, "3");
    EXPECT_EQ(cast_[7].Class, SchoolWorld::kRivalClass);
    EXPECT_EQ(cast_[7].Seat, SchoolWorld::kRivalSeat);
    for (const auto& [id, action] : {std::pair{1, "Eat"},
                                     {7, "Eat"},
                                     {14, "Game"},
                                     {16, "Patrol"},
                                     {17, "Eat"},
                                     {21, "Club"},
                                     {22, "Club"},
                                     {24, "Club"},
                                     {26, "Club"},
                                     {32, "Wait"},
                                     {33, "Eat"},
                                     {93, "Patrol"}}) {
        EXPECT_TRUE(Does(id, action)) << id << " " << action;
    }
    for (const int id : {21, 26}) EXPECT_GT(cast_[id].ScheduleBlocks[7].Time, 17) << id;

    std::set<int> taught;
    for (int id = 93; id <= 100; ++id) {
        const StudentJson& row = cast_[id];
        EXPECT_TRUE(row.Gender == 0 && IsStaff(row.Club) && row.Persona == PersonaType::Strict && row.Strength > 0)
            << id;
        EXPECT_EQ(row.Seat, 1) << id;
        taught.insert(row.Class);
    }
    // Eight staff members and eight different classes mean that no class appears twice. With 93
    // holding class 1 and 100 holding class 0, ids 94 to 99 share out the six student classes, one
    // each.
    EXPECT_EQ(taught, (std::set{0, 1, 11, 12, 21, 22, 31, 32}));
    EXPECT_TRUE(cast_[93].Class == 1 && cast_[93].Club == ClubType::Nurse);
    EXPECT_TRUE(cast_[100].Class == 0 && cast_[100].Club == ClubType::GymTeacher);
}

TEST_F(CastTest, EveryStudentHasAnOwnSeatAndAWholeDay) {
    // The protagonist's place is entered first, so a student given the same one fails as a
    // duplicate.
    std::set<std::pair<int, int>> seats{{SchoolWorld::kProtagonistClass, SchoolWorld::kProtagonistSeat}};
    for (int id = 1; id < 90; ++id) {
        SCOPED_TRACE(id);
        const StudentJson& row = cast_[id];
        EXPECT_THAT(row.Class, AnyOfArray({11, 12, 21, 22, 31, 32}));
        // Six classes of 15 seats make 90 places, and 89 students in different ones leave exactly
        // one over. A new student therefore cannot be added without widening these limits.
        EXPECT_TRUE(row.Seat >= 1 && row.Seat <= 15 && seats.insert({row.Class, row.Seat}).second);
        EXPECT_TRUE(row.Persona >= PersonaType::Loner && row.Persona <= PersonaType::Lovestruck);
        // Strength may be 0, except for a Heroic student.
        EXPECT_TRUE(row.Strength <= 6 && (row.Persona != PersonaType::Heroic || row.Strength > 0));
        EXPECT_TRUE(pools::ColorNames().Contains(row.Color) && pools::ColorNames().Contains(row.Eyes));

        const Array<ScheduleBlock>& day = row.ScheduleBlocks;
        // This must stop the test on failure, because the checks below index blocks up to 9.
        ASSERT_EQ(day.Size(), 10);
        // Equal times are allowed, and the first two blocks do both start at 7.
        EXPECT_TRUE(std::ranges::is_sorted(day, {}, &ScheduleBlock::Time));
        EXPECT_TRUE(day[0].Time == 7 && day[1].Time == 7 && day[1].Destination == "Locker");
        // Blocks 3 and 5 are the two at the student's seat; the blocks just before them must have
        // times below 8.5 and 13.5.
        EXPECT_TRUE(day[2].Time < 8.5f && day[3].Destination == "Seat" && day[4].Time < 13.5f &&
                    day[5].Destination == "Seat");
        EXPECT_TRUE(day[8].Destination == "Locker" && day[8].Action == "Shoes" && day[9].Destination == "Exit");
        // Only the cleaning crews have a route of their own; a generated student is given one.
        const bool has_own_duty = id <= 31 || id == 33 || row.Name == "Unknown";
        // Works both ways: those with a duty must have a "Clean" block, and anyone else must not.
        EXPECT_EQ(Does(id, "Clean"), has_own_duty);
        // These are the blocks whose destination varies between students. Listing the permitted
        // words catches a misspelt destination or action in the table.
        for (const int free : {2, 4, 6, 7}) {
            EXPECT_THAT(day[free].Destination,
                        AnyOfArray({"Hangout", "LunchSpot", "Club", "Patrol", "Stalk", "Clean"}));
            EXPECT_THAT(day[free].Action, AnyOfArray({"Socialize", "Game", "Relax", "Stalk", "Eat", "Patrol", "Read",
                                                      "Text", "Wait", "Clean", "Club"}));
        }
    }
}

TEST_F(CastTest, EveryIdHasAnOpinionOfEveryTopic) {
    const auto topics = TopicJson::LoadFromJson();
    for (int id = 1; id <= 100; ++id) {
        // Ids 90 to 92 are included, so even the empty and reserved slots need a value of 0, 1 or
        // 2 for all 25 topics.
        for (int topic = 1; topic <= 25; ++topic) EXPECT_THAT(topics[id].Topics[topic], AnyOfArray({0, 1, 2})) << id;
    }
}

}  // namespace
}  // namespace zv
