/*
 * Builds the student, topic and credits tables from their JSON files. Students and topics share
 * FillById, which places each row in the slot of its id, while credits are appended in file order.
 * Each row passes through a reader that throws on a bad value, and JsonData::ForEachRow adds the
 * file and row to the message.
 */
#include "state/globals/game_globals.h"
#include "state/globals/option_globals.h"
#include "state/tables/json_data.h"
#include "state/tables/json_script.h"

namespace zv {

using TFUtils::LoadFloat;
using TFUtils::LoadInt;
using TFUtils::LoadString;
using TFUtils::Value;

namespace {

// Slot 0 keeps this preset, since id 0 ends the table. Slot 90 keeps it only if no row with that
// id is read.
constexpr int kBrokerSlots[] = {0, 90};
constexpr int kSecretCrush = 99;

StudentJson ReadStudent(const Value& row) {
    StudentJson student = JsonData::DeserializeStudent(row);
    // The options are applied as the row is read, so changing them later does not affect a table
    // already loaded.
    if (GameGlobals::LoveSick && student.Name == "Zuv Zazor") student.Name = "Zuv Vizozazirur";
    if (OptionGlobals::HighPopulation && student.Name == "Unknown") student.Name = "Random";
    return student;
}

/// A personality with a number but no name.
constexpr int kNamelessPersona = 8;

/// Other parts index by these, so a value the game has no use for is refused here, where the row can be named.
template <class Enum>
Enum LoadMember(const Value& row, const char* key, std::optional<int> also = std::nullopt) {
    const int number = LoadInt(row, key);
    // An empty optional equals no number, so without an extra value only the members of the
    // enumeration pass.
    if (!IsMember(static_cast<Enum>(number)) && number != also) {
        throw Error("'{}' is {}, which the game has no meaning for", key, number);
    }
    return static_cast<Enum>(number);
}

TopicJson ReadTopics(const Value& row) {
    // One entry more than there are topics, so that topic 25 can be used as an index directly.
    // Entry 0 stays 0.
    TopicJson opinions{Array<int>(TopicJson::kTopicCount + 1)};
    for (int topic = 1; topic <= TopicJson::kTopicCount; ++topic)
        opinions.Topics[topic] = LoadInt(row, std::to_string(topic));
    return opinions;
}

/// A row with id 0 ends the table.
template <class Row>
void FillById(Array<Row>& slots, std::string_view path, Row (*read)(const Value&)) {
    JsonData::ForEachRow(path, [&](const Value& row) {
        // The id is read before anything else, so the closing row needs no other keys. When an id
        // occurs twice, the later row replaces the earlier one.
        const int id = JsonData::LoadId(row);
        if (id != 0) slots[id] = read(row);
        return id != 0;
    });
}

}  // namespace

// Success is set only here, which tells a slot filled from the file apart from a blank or preset
// one.
StudentJson JsonData::DeserializeStudent(const Value& row) {
    return {
        .Name = LoadString(row, "Name"),
        .Gender = LoadInt(row, "Gender"),
        .Class = LoadInt(row, "Class"),
        .Seat = LoadInt(row, "Seat"),
        .Club = LoadMember<ClubType>(row, "Club"),
        .Persona = LoadMember<PersonaType>(row, "Persona", kNamelessPersona),
        .Crush = JsonData::LoadStudentId(row, "Crush"),
        .HairVolume = LoadFloat(row, "HairVolume"),
        .Strength = LoadInt(row, "Strength"),
        .Hairstyle = LoadString(row, "Hairstyle"),
        .Color = LoadString(row, "Color"),
        .Eyes = LoadString(row, "Eyes"),
        .EyeType = LoadString(row, "EyeType"),
        .Stockings = LoadString(row, "Stockings"),
        .Accessory = LoadString(row, "Accessory"),
        .Daro = LoadString(row, "Daro"),
        .ScheduleBlocks = JsonData::DeserializeScheduleBlocks(row),
        .Success = true,
    };
}

Array<StudentJson> StudentJson::LoadFromJson(std::string_view path) {
    Array<StudentJson> students(kStudentSlots);
    // The presets go in before the file is read, so that a row of the file can overwrite them.
    for (const int slot : kBrokerSlots) {
        StudentJson& broker = students[slot];
        broker.Name = "Vuvo-zovi";
        broker.Club = ClubType::Nemesis;
        broker.Persona = PersonaType::Nemesis;
        broker.Crush = kSecretCrush;
    }
    FillById(students, path, ReadStudent);
    return students;
}

Array<TopicJson> TopicJson::LoadFromJson(std::string_view path) {
    Array<TopicJson> topics(kStudentSlots);
    FillById(topics, path, ReadTopics);
    return topics;
}

Array<CreditJson> CreditJson::LoadFromJson(std::string_view path) {
    Array<CreditJson> credits;
    JsonData::ForEachRow(path, [&](const Value& row) {
        credits.Add({LoadString(row, "Name"), LoadInt(row, "Size")});
        // Credits have no closing row, so reading goes on to the end of the file.
        return true;
    });
    return credits;
}

}  // namespace zv
