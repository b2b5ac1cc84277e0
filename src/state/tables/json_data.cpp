/*
 * Reads the JSON tables and hands their rows to the loaders. Deserialize checks size, nesting and
 * shape before giving out a table, ForEachRow passes the rows to a callback, and the remaining
 * functions extract checked ids and schedules from a row. Errors gain the file name and row number
 * on their way out, so the code that reads a single key need not know either.
 */
#include "state/tables/json_data.h"

#include "engine/core/text.h"
#include "engine/storage/assets.h"

namespace zv::JsonData {

using TFUtils::Value;

namespace {

/// Printing a row recurses, so absurd nesting is refused before parsing.
constexpr int kMaxDepth = 64;
/// The game's tables are tens of kilobytes.
constexpr int64_t kLargestTable = 8 << 20;

/// The deepest nesting of arrays and objects, outside strings.
int NestingOf(std::string_view text) {
    int depth = 0, deepest = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (letter == '"') {
            // Skips a whole string, stepping over the letter after each backslash. In "a\"[b" the
            // escaped quote therefore does not end the string, and the bracket is not counted.
            for (++at; at < text.size() && text[at] != '"'; ++at) at += text[at] == '\\';
        } else if (letter == '[' || letter == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (letter == ']' || letter == '}') {
            --depth;
        }
    }
    return deepest;
}

std::vector<std::string> LoadParts(const Value& row, const std::string& key, size_t at_least) {
    std::vector<std::string> parts = Split(TFUtils::LoadString(row, key), '_');
    if (parts.size() < at_least) {
        throw Error("'{}' has {} of the {} entries that 'ScheduleTime' needs", key, parts.size(), at_least);
    }
    return parts;
}

}  // namespace

Value Deserialize(std::string_view filename) {
    const std::optional<int64_t> size = Assets::SizeOf(filename);
    // An empty optional compares less than any number, so a missing file passes this test and is
    // reported below.
    if (size > kLargestTable) {
        throw Error("{}: the file is {} MB, far more than a table can be", filename, *size >> 20);
    }
    const std::optional<std::string> text = Assets::Read(filename);
    if (!text) throw Error("{}: the file is missing", filename);
    try {
        // Thrown inside the try block, so that the handler adds the file name.
        if (NestingOf(*text) > kMaxDepth) throw Error("nested too deeply");
        // Not with a parser callback: that makes each row's end search the whole table, so a long one takes hours.
        Value rows = Value::parse(*text);
        if (!rows.is_array() || !std::ranges::all_of(rows, &Value::is_object)) throw Error("not an array of objects");
        return rows;
    } catch (const std::exception& error) {
        throw Error("{}: {}", filename, error.what());
    }
}

void ForEachRow(std::string_view filename, const std::function<bool(const Value&)>& read) {
    int number = 0;
    // The loop keeps the returned table alive until it ends, so a row is valid during the call but
    // must not be kept by reference afterwards.
    for (const Value& row : Deserialize(filename)) {
        ++number;
        try {
            // Rows before a bad one have already been handed over when the error is thrown.
            if (!read(row)) return;
        } catch (const std::exception& error) {
            throw Error("{}, row {}: {}", filename, number, error.what());
        }
    }
}

int LoadStudentId(const Value& row, std::string_view key) {
    const int id = TFUtils::LoadInt(row, std::string(key));
    // The result can index an array of kStudentSlots entries directly.
    if (id < 0 || id >= kStudentSlots) throw Error("'{}' is {}, outside 0 to {}", key, id, kStudentSlots - 1);
    return id;
}

int LoadId(const Value& row) {
    return LoadStudentId(row, "ID");
}

Array<ScheduleBlock> DeserializeScheduleBlocks(const Value& row) {
    // The times decide how many blocks there are. With times "7_8.5" and destinations "A_B_C"
    // there are two blocks and C is ignored, while a single destination throws.
    const std::vector<std::string> times = LoadParts(row, "ScheduleTime", 0);
    const std::vector<std::string> destinations = LoadParts(row, "ScheduleDestination", times.size());
    const std::vector<std::string> actions = LoadParts(row, "ScheduleAction", times.size());

    Array<ScheduleBlock> blocks;
    for (size_t i = 0; i < times.size(); ++i) {
        const std::optional<float> time = ParseFloat(times[i]);
        if (!time) throw Error("'ScheduleTime' holds \"{}\", which is no number", times[i]);
        blocks.Add({*time, destinations[i], actions[i]});
    }
    return blocks;
}

}  // namespace zv::JsonData
