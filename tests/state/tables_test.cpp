/*
 * Loads the JSON tables for students, topics and credits from files written by each test, and
 * checks the resulting arrays or the error text. `Row` makes a valid student row with chosen
 * changes, `Table` turns rows into text, and `Load` writes that text and reads it back through
 * `StudentJson`. Further tests cover renaming by game mode, replacement of dead staff, a very long
 * table and a table path that is no regular file. The `TFUtils` helpers for loading and printing
 * are tested directly at the end.
 */
#include <sys/stat.h>

#include "engine/core/notices.h"
#include "engine/core/stopwatch.h"
#include "engine/storage/assets.h"
#include "state/globals/game_globals.h"
#include "state/globals/option_globals.h"
#include "state/globals/student_globals.h"
#include "state/tables/json_script.h"
#include "state/tables/tf_misc.h"
#include "state/tables/tf_utils.h"
#include "support/engine_test.h"

namespace zv {
namespace {

using TFUtils::Value;

// Several values have an unexpected type on purpose, such as a `Class` in quotes and a null
// `Crush`, to show that they are converted. The changes follow the JSON merge patch rules, under
// which a null removes the key instead of storing null.
Value Row(int id, const Value& changes = Value::object()) {
    Value row = Value::parse(R"({"Name": "Unknown", "Gender": 1, "Class": "21", "Seat": 2.5, "Club": 6, "Persona": 3,
        "Crush": null, "HairVolume": 1, "Strength": true, "Hairstyle": "2", "Color": "Red", "Eyes": "Blue", "EyeType": "",
        "Stockings": "", "Accessory": "0", "Daro": "", "ScheduleTime": "7_8.5",
        "ScheduleDestination": "Locker_Seat_Hangout", "ScheduleAction": "Stand_Sit"})");
    // Set before the patch, so that the changes can replace the id as well.
    row["ID"] = id;
    row.merge_patch(changes);
    return row;
}

std::string Table(std::initializer_list<Value> rows) {
    return Value(std::vector(rows)).dump();
}

class TablesTest : public EngineTest {
protected:
    static Array<StudentJson> Load(const std::string& text) {
        EXPECT_TRUE(Assets::Write(StudentJson::FilePath, text));
        return StudentJson::LoadFromJson();
    }
};

TEST_F(TablesTest, RowsFillTheirSlotsUntilIdZero) {
    // Rows go to the slot of their id, not of their position. The row with id 0 ends the table, so
    // student 6 after it is not loaded.
    const Array<StudentJson> students = Load(Table({Row(5), Row(100), Row(0), Row(6)}));
    const StudentJson& student = students[5];
    EXPECT_EQ(std::tuple(student.Class, student.Seat, student.Crush, student.Strength), std::tuple(21, 2, 0, 1));
    EXPECT_EQ(student.Club, ClubType::MartialArts);
    // The number of times decides the number of blocks: two times give two blocks, and the third
    // destination in `Row` is left over.
    ASSERT_EQ(student.ScheduleBlocks.Size(), 2);
    EXPECT_EQ(student.ScheduleBlocks[1].Time, 8.5f);
    EXPECT_EQ(student.ScheduleBlocks[1].Destination, "Seat");
    EXPECT_TRUE(students[100].Success);
    EXPECT_FALSE(students[6].Success);
    EXPECT_EQ(students[90].Name, "Vuvo-zovi");
    EXPECT_FALSE(students[90].Success);
}

TEST_F(TablesTest, ModesRenameStudents) {
    const std::string table = Table({Row(1), Row(2, {{"Name", "Reserved"}}), Row(3, {{"Name", "Zuv Zazor"}})});
    EXPECT_EQ(Load(table)[1].Name, "Unknown");
    OptionGlobals::HighPopulation = true;
    GameGlobals::LoveSick = true;
    // The modes take effect while the table is read, so the same text has to be loaded again after
    // they are set.
    const Array<StudentJson> students = Load(table);
    EXPECT_EQ(students[1].Name, "Random");
    EXPECT_EQ(students[2].Name, "Reserved");
    EXPECT_EQ(students[3].Name, "Zuv Vizozazirur");
}

TEST_F(TablesTest, DamageIsReportedWithItsPlace) {
    const auto second_row = [](const Value& changes) { return Table({Row(1), Row(2, changes)}); };
    // Each damage is put in the second row where it can be, so the message must give the right
    // place. The null for `Daro` removes the key, 1e12 is beyond the range of an int, and `9 <<
    // 20` makes 9 MiB of spaces inside an otherwise valid empty array.
    const std::pair<std::string, std::string> cases[] = {
        {"", "parse error"},
        {"[{\"ID\": 1,\n}]", "line 2"},
        {"{}", "not an array of objects"},
        {"[1]", "not an array of objects"},
        {std::string(100000, '['), "nested too deeply"},
        {"[" + std::string(9 << 20, ' ') + "]", "far more than a table can be"},
        {second_row({{"Daro", nullptr}}),
         "row 2: Could not find the key 'Daro' in the given dictionary:\n[Dictionary Debug View]\n{\n"},
        {second_row({{"Name", 4}}), "row 2: Could not cast the key(Name) with value(4) to type(string)"},
        {second_row({{"Seat", "front"}}), "row 2: Could not cast the key(Seat)"},
        {second_row({{"Seat", 1e12}}), "row 2: Could not cast the key(Seat)"},
        {second_row({{"HairVolume", {1}}}), "row 2: Could not cast the key(HairVolume)"},
        {second_row({{"ID", 101}}), "row 2: 'ID' is 101"},
        {second_row({{"ID", -1}}), "row 2: 'ID' is -1"},
        {second_row({{"Crush", 101}}), "row 2: 'Crush' is 101, outside 0 to 100"},
        {second_row({{"Crush", -1}}), "row 2: 'Crush' is -1"},
        {second_row({{"Persona", 10}}), "row 2: 'Persona' is 10, which the game has no meaning for"},
        {second_row({{"Club", 12}}), "row 2: 'Club' is 12"},
        {second_row({{"ScheduleTime", ""}}), "row 2: 'ScheduleTime'"},
        {second_row({{"ScheduleTime", "7_8,5"}}), "row 2: 'ScheduleTime'"},
        {second_row({{"ScheduleAction", "Stand"}}), "row 2: 'ScheduleAction' has 1 of the 2"},
    };
    for (const auto& [text, expected] : cases) {
        try {
            Load(text);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "loaded despite: " << expected;
        } catch (const Error& error) {
            const std::string_view message = error.what();
            EXPECT_TRUE(message.starts_with("json/students.json")) << message;
            EXPECT_NE(message.find(expected), std::string::npos) << message;
        }
    }
}

TEST_F(TablesTest, TopicsAndCredits) {
    Value opinions = {{"ID", 7}};
    for (int topic = 1; topic <= 25; ++topic) opinions[std::to_string(topic)] = topic % 3;
    EXPECT_TRUE(Assets::Write(TopicJson::FilePath, Table({opinions})));
    EXPECT_TRUE(Assets::Write(CreditJson::FilePath, R"([{"Name": "B", "Size": 1}, {"Name": "", "Size": 2}])"));

    // Topic 23 was given 23 % 3 = 2, while its neighbours 22 and 24 have 1 and 0, so an index that
    // is off by one would show.
    EXPECT_EQ(TopicJson::LoadFromJson()[7].Topics[23], 2);
    EXPECT_EQ(TopicJson::LoadFromJson()[8].Topics.Size(), 0);
    EXPECT_EQ(CreditJson::LoadFromJson()[1].Size, 2);
}

TEST_F(TablesTest, ALongTableTakesTimeInProportion) {
    Value rows = Value::array();
    for (int row = 0; row < 100'000; ++row) rows.push_back({{"Name", "Someone"}, {"Size", 1}});
    ASSERT_TRUE(Assets::Write(CreditJson::FilePath, rows.dump()));
    // Started after the table is built and written, so that only the loading is timed.
    const Stopwatch stopwatch;
    EXPECT_EQ(CreditJson::LoadFromJson().Size(), 100'000);
    // Each row's end once searched all the rows before it, which took a quarter of a minute here.
    EXPECT_LT(stopwatch.Milliseconds(), 3000);
}

TEST_F(TablesTest, AFifoInPlaceOfATableGivesWayToTheGamesOwnWithoutAHang) {
    std::filesystem::create_directories(DataFolder() / "assets/json");
    // Opening a FIFO for reading normally blocks until something opens it for writing, which
    // nothing here does. The loader must notice this, use the game's own table and leave one
    // notice.
    ASSERT_EQ(mkfifo((DataFolder() / "assets" / StudentJson::FilePath).c_str(), 0600), 0);
    EXPECT_TRUE(StudentJson::LoadFromJson()[1].Success);
    EXPECT_EQ(Notices::Take().size(), 1);
}

TEST_F(TablesTest, DeadStaffAreReplacedOnceAndKeepTheirNewLooks) {
    JsonScript& tables = GetScene().NewNode("JSON").Add<JsonScript>();
    const std::string table = Table({Row(93), Row(94), Row(95)});
    for (const int id : {5, 93, 95}) StudentGlobals::SetStudentDead(id, true);

    // The second round loads the unchanged table and offers another name, but by then nobody on
    // the staff is dead. The name must still be `Ada Vale`, which can then come only from what the
    // first round stored.
    for (const char* first_name : {"Ada", "Bea"}) {
        tables.Students = Load(table);
        tables.ReplaceDeadTeachers({first_name}, {"Vale"});
        EXPECT_EQ(tables.Students[95].Name, "Ada Vale");
        EXPECT_EQ(tables.Students[93].Accessory, "8");
        EXPECT_EQ(tables.Students[94].Name, "Unknown");
    }
    EXPECT_FALSE(StudentGlobals::GetStudentDead(95));
    // Student 5 is no teacher in this table, so the replacement leaves that death as it was.
    EXPECT_TRUE(StudentGlobals::GetStudentDead(5));
    EXPECT_EQ(StudentGlobals::GetStudentColor(95).a, 1);
}

TEST(TFUtilsTest, PrintsNestedValues) {
    // A null under a name prints as nothing, but a null in a list prints as `null` after its
    // index.
    EXPECT_EQ(TFUtils::PrintDict(Value::parse(R"({"a": 1, "b": {"c": "x"}, "d": null, "e": [null]})"), ""),
              "{\na:1,\nb:{\n  c:x,\n  },\nd:,\ne:[\n  0:null\n,\n  ],\n}");
}

TEST(TFUtilsTest, OptionalLoadersTellMissingFromWrong) {
    const Value d = Value::parse(R"({"whole": 3, "nothing": null, "below": -1, "z": 2, "list": [1.5, "2"]})");
    EXPECT_EQ(TFUtils::TryLoadFloat(d, "absent"), std::nullopt);
    // A key that is absent gives no value, but one that is present with the wrong type throws: 3
    // is a whole number, not a float.
    EXPECT_THROW(TFUtils::TryLoadFloat(d, "whole"), Error);
    EXPECT_EQ(TFUtils::LoadNullableInt(d, "nothing"), std::nullopt);
    EXPECT_THROW(TFUtils::LoadUint(d, "below"), Error);
    EXPECT_EQ(TFUtils::LoadList<int>(d, "list"), (std::vector{2, 2}));
    // The default 9 stands in for the missing `x` and `y`, and only `z` is read. Without a
    // default, as in the next line, missing parts throw.
    EXPECT_EQ(TFUtils::LoadVector3(d, 9), Vec3(9, 9, 2));
    EXPECT_THROW(TFUtils::LoadVector2(d), Error);
}

TEST(TFUtilsTest, DurationsShowTwoUnits) {
    // Only the two largest units are kept and zero parts are left out: 90061 is 1 day, 1 hour, 1
    // minute and 1 second, and shows as `1d 1h`.
    const std::pair<int, const char*> cases[] = {{-5, "-5s"},     {60, "1m"},    {3599, "59m 59s"},
                                                 {3661, "1h 1m"}, {86400, "1d"}, {90061, "1d 1h"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TFUtils::DurationToString(seconds), text);
}

}  // namespace
}  // namespace zv
