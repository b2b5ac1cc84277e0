/*
 * Takes saved games from the global values through `SaveFileData` and its XML text to a file in a
 * numbered slot, and back again. `Filler` builds a fully populated record, and `SnapshotText`
 * turns the present globals into text so that two states can be compared as strings. Hand-written
 * XML, wrapped by `InRoot`, covers what the reader tolerates and what it refuses. The last tests
 * check that a file of excessive size is turned away and that a failed save leaves the earlier one
 * in place.
 */
#include "state/save/save_file.h"

#include <cmath>
#include <fstream>

#include "engine/storage/prefs.h"
#include "state/save/save_xml.h"
#include "support/engine_test.h"

namespace zv {
namespace {

using SaveFileTest = EngineTest;

/// Gives every field a value of its own.
struct Filler {
    // Shared by the overloads below and raised before each use, so the numbers keep changing
    // across the whole tree of records.
    int Next = 0;

    void Fill(bool& value) { value = true; }
    void Fill(int& value) { value = ++Next - 50; }
    // Dividing by 700000 gives fractions without a short decimal form, so the text must carry
    // enough digits to read back the same float.
    void Fill(float& value) { value = static_cast<float>(++Next) / 7e5f; }
    // The outer space, the markup characters, the accented letter and the carriage return would
    // each be lost or changed by careless XML writing; a parser turns a raw `\r\n` into `\n`.
    void Fill(std::string& value) { value = fmt::format(" <a&b> é\r\n{}", ++Next); }
    // Stays within 1 to 11: a `Next` of 11 gives 0 + 1, the first club.
    void Fill(ClubType& value) { value = static_cast<ClubType>(++Next % 11 + 1); }
    void Fill(DayOfWeek& value) { value = DayOfWeek::Thursday; }
    void Fill(Vec2& value) { value = {++Next, INFINITY}; }
    void Fill(Vec3& value) { value = {++Next, -0.5f, 1e20f}; }
    void Fill(Color& value) { value = {0.1f, 0.2f, 0.3f, static_cast<float>(++Next)}; }
    void Fill(IntAndIntPair& value) { value = {++Next, 14}; }

    template <class T>
    T Make() {
        T value{};
        Fill(value);
        return value;
    }
    template <class T>
    void Fill(SerializableHashSet<T>& set) {
        for (int i = 0; i < 2; ++i) set.Add(Make<T>());
    }
    template <class V>
    void Fill(SerializableDictionary<int, V>& dictionary) {
        for (const int id : {12, 7}) dictionary.Add(id, Make<V>());
    }
    // Catches the record types, for which no overload above fits better. It goes through
    // `ForEachField`, so a field listed there is filled without a change here.
    template <class Record>
    void Fill(Record& record) {
        Record::ForEachField(record, [&](const char*, auto& field) { Fill(field); });
    }
};

std::string SnapshotText() {
    SaveFile file(1);
    file.ReadFromGlobals();
    return WriteXml(file.Data);
}

std::string InRoot(std::string_view content) {
    return fmt::format("<SaveFileData>{}</SaveFileData>", content);
}

TEST_F(SaveFileTest, EveryValueSurvivesARestartAndASaveFile) {
    SaveFile filled(Filler().Make<SaveFileData>(), 2);
    const std::string expected = WriteXml(filled.Data);
    filled.WriteToGlobals();
    // The snapshot after this comes from a new runtime on the same data folder, so it shows what
    // was really stored.
    Restart();
    EXPECT_EQ(SnapshotText(), expected);

    filled.Save();
    // Each record erases the globals it was read from. An empty store afterwards shows that no key
    // written by the restore lies outside these classes.
    SaveFileData::ForEachField(filled.Data, []<class Record>(const char*, Record&) { Record::Source::DeleteAll(); });
    EXPECT_TRUE(Prefs::Keys().empty());
    SaveFile::Load(2).value().WriteToGlobals();
    EXPECT_EQ(SnapshotText(), expected);

    const std::string path = SaveFile::GetFullSaveFileName(2).string();
    EXPECT_TRUE(path.ends_with("/Saves/Save2/Save.txt"));
    // A second, independent XML parser judges the file. The `xmllint` tool has to be installed,
    // since a command that cannot run also gives a result other than 0.
    EXPECT_EQ(std::system(fmt::format("xmllint --noout '{}'", path).c_str()), 0);
}

TEST_F(SaveFileTest, TheTextHasItsFixedForm) {
    ClubGlobals::SetClubClosed(ClubType::Cooking, true);
    ClubGlobals::SetClubClosed(ClubType::Art, false);
    StudentGlobals::SetStudentReputation(7, -20);
    ConversationGlobals::SetTopicLearnedByStudent(3, 14, true);
    DatingGlobals::RivalSabotaged = 2;

    std::string text = SnapshotText();
    EXPECT_TRUE(text.starts_with("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<SaveFileData xmlns:xsi="));
    EXPECT_NE(text.find("\n\t<applicationData>\n\t\t<versionNumber>0</versionNumber>\n"), std::string::npos);
    // The indentation was checked just above; without it the pieces below can be written on one
    // line.
    std::erase_if(text, [](char letter) { return letter == '\n' || letter == '\t'; });
    for (const char* piece : {
             "<clubClosed><Element><ClubType>Cooking</ClubType></Element></clubClosed>",
             "<studentReputation><Item><Key><int>7</int></Key><Value><int>-20</int></Value></Item>",
             "<Element><IntAndIntPair><first>3</first><second>14</second></IntAndIntPair></Element>",
             "<rivalSabotaged>2</rivalSabotaged></datingData>",
             "<fpsIndex>0</fpsIndex>",
             "<scp>false</scp></schoolData><ravozaData>",
             "<weekday>Sunday</weekday>",
             "<poseScale><x>0</x><y>0</y><z>0</z></poseScale></poseModeData><saveFileData>",
         }) {
        EXPECT_NE(text.find(piece), std::string::npos) << piece;
    }
}

TEST_F(SaveFileTest, ReadingSkipsTheUnknownAndRestoringOnlyAdds) {
    StudentGlobals::SetStudentDead(5, true);
    DatingGlobals::RivalSabotaged = 4;
    const SaveFileData data =
        ReadXml(InRoot("<later/><studentData><studentDead> <!-- twice --> <Element><int>3</int></Element>"
                       "<Element><int> 3 </int></Element></studentDead><studentSlave> </studentSlave></studentData>"));
    EXPECT_EQ(data.StudentData.StudentDead.Count(), 1);

    // Lists are merged, so student 5 stays beside the new 3, but plain values are overwritten even
    // when the text lacks them: `RivalSabotaged` goes from 4 to its default 0.
    SaveFile(data, 1).WriteToGlobals();
    EXPECT_EQ(StudentGlobals::KeysOfStudentDead(), (std::vector{5, 3}));
    EXPECT_TRUE(StudentGlobals::GetStudentDead(5));
    EXPECT_EQ(DatingGlobals::RivalSabotaged.Get(), 0);
}

TEST_F(SaveFileTest, DamagedFilesAreRefused) {
    const auto task_status = [](std::string_view items) {
        return InRoot(fmt::format("<taskData><taskStatus>{}</taskStatus></taskData>", items));
    };
    const std::string item = "<Item><Key><int>1</int></Key><Value><int>2</int></Value></Item>";
    // Shows that the undamaged item loads, so the refusals below come from the damage and not from
    // the wrapping.
    ASSERT_NO_THROW(ReadXml(task_status(item)));

    EXPECT_FALSE(SaveFile::Load(1));
    // Creates the slot's folder. Without it the stream in the loop could not open a file, and each
    // load would fail for want of one.
    SaveFile(1).Save();
    for (const std::string& text : {
             std::string(),
             std::string("<Other/>"),
             std::string("<SaveFileData><dateData>"),
             InRoot("") + InRoot(""),
             InRoot("<dateData><week>one</week></dateData>"),
             InRoot("<dateData><week>4294967296</week></dateData>"),
             InRoot("<dateData><week><int>1</int></week></dateData>"),
             InRoot("<dateData><weekday>3</weekday></dateData>"),
             InRoot("<homeData><night>yes</night></homeData>"),
             InRoot("<playerData><reputation>1,5</reputation></playerData>"),
             InRoot("<taskData><kittenPhoto><Item><int>1</int></Item></kittenPhoto></taskData>"),
             task_status(item + item),
             task_status(item + "text"),
             task_status("<Item><Key><int>1</int></Key></Item>"),
             task_status("<Item><Key><int>1</int><int>2</int></Key><Value><int>2</int></Value></Item>"),
             task_status("<Item><Key><int>1</int></Key><Value><float>2</float></Value></Item>"),
         }) {
        std::ofstream(SaveFile::GetFullSaveFileName(1)) << text;
        EXPECT_FALSE(SaveFile::Load(1)) << text;
    }
    EXPECT_TRUE(Prefs::Keys().empty());
}

TEST_F(SaveFileTest, AFileFarLargerThanASaveIsRefusedUnread) {
    SaveFile(1).Save();
    ASSERT_TRUE(SaveFile::Load(1));
    // Appends 33 MiB of spaces. Blank space after the root is valid XML, so size is the only
    // reason left to refuse a file that loaded a line earlier.
    std::ofstream(SaveFile::GetFullSaveFileName(1), std::ios::app) << std::string(33 << 20, ' ');
    EXPECT_FALSE(SaveFile::Load(1));
    EXPECT_NE(LogLines().back().find("far more than a saved game can be"), std::string::npos) << LogLines().back();
}

TEST_F(SaveFileTest, AFailedSaveKeepsTheEarlierFile) {
    SaveFile file(3);
    file.Data.DateData.Week = 1;
    file.Save();
    file.Data.DateData.Week = 2;
    // A club value that cannot be written makes the second save fail, so the file still holds week
    // 1 and not 2.
    file.Data.ClubData.Club = static_cast<ClubType>(55);
    file.Save();
    EXPECT_EQ(SaveFile::Load(3).value().Data.DateData.Week, 1);

    SaveFile::Delete(3);
    EXPECT_FALSE(SaveFile::Exists(3));
    EXPECT_TRUE(SaveFile::SaveFolderExists(3));
}

}  // namespace
}  // namespace zv
