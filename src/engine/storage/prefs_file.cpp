/*
 * Keeps the preferences in a single table of an SQLite database. The constructor opens or creates
 * the file, verifies its integrity and its schema, and prepares the two statements that WriteKey
 * uses again for every key. Check turns SQLite's failures into two kinds of exception:
 * DamagedFile, on which Prefs::Open sets the file aside, and Error, after which Prefs::Commit
 * tries again. Write puts a whole batch of keys into one transaction.
 */
#include "engine/storage/prefs_file.h"

#include <sqlite3.h>

#include <limits>

namespace zv {
namespace {

// This text both creates the table and serves CheckSchema for comparison with the text SQLite has
// stored, so changing even a space makes existing files count as damaged. The value column has no
// type, so that integers, floats and text are stored as they are bound.
constexpr std::string_view kTable = "prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // Taking the length from SQLite keeps text that contains zero bytes whole.
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

PrefValue ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int(row, column);
        case SQLITE_FLOAT:
            // Every float fits into a double exactly, so what was stored comes back unchanged,
            // except for a NaN.
            return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_NULL:  // What SQLite makes of a NaN.
            return std::numeric_limits<float>::quiet_NaN();
        default:
            return TextAt(row, column);
    }
}

int Bind(sqlite3_stmt* statement, int index, int value) {
    return sqlite3_bind_int(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, float value) {
    return sqlite3_bind_double(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    // SQLITE_STATIC means that SQLite doesn't copy the text, so the string must live until the
    // statement has been stepped. WriteKey does that before it returns.
    return sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

}  // namespace

PrefsFile::PrefsFile(const std::filesystem::path& path)
    : database_(nullptr, sqlite3_close), store_(nullptr, sqlite3_finalize), erase_(nullptr, sqlite3_finalize) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &database,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    // Taken over before the check, because SQLite usually hands out a connection even when opening
    // fails. Check needs it for the message, and it must be closed.
    database_.reset(database);
    Check(result);
    Execute(fmt::format("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; CREATE TABLE IF NOT EXISTS {}", kTable)
                .c_str());
    const Statement check = Prepare("PRAGMA quick_check");
    Check(sqlite3_step(check.get()));
    // A sound database gives the single row "ok"; otherwise the first row describes a problem.
    if (TextAt(check.get(), 0) != "ok") throw DamagedFile("it fails its integrity check");
    CheckSchema();
    store_ = Prepare("INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)");
    erase_ = Prepare("DELETE FROM prefs WHERE key = ?");
}

// A constraint, a trigger or a stricter column would refuse some writes, and every later commit with them.
void PrefsFile::CheckSchema() const {
    // Lists indexes, triggers and views as well as tables. WITHOUT ROWID adds no automatic index
    // for the key, so a file of ours has exactly one entry.
    const Statement objects = Prepare("SELECT type, name, sql FROM sqlite_master");
    int count = 0;
    while (Check(sqlite3_step(objects.get())) == SQLITE_ROW) {
        const bool ours = TextAt(objects.get(), 0) == "table" && TextAt(objects.get(), 1) == "prefs" &&
                          TextAt(objects.get(), 2) == fmt::format("CREATE TABLE {}", kTable);
        if (!ours || ++count > 1) throw DamagedFile("its tables are not the game's");
    }
}

int PrefsFile::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    const char* message = sqlite3_errmsg(database_.get());
    // Our statements are fixed, so a plain error means that the table isn't ours.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) throw DamagedFile("{}", message);
    // Conditions that may pass, such as a full disk or a locked database, end up here.
    throw Error("{}", message);
}

PrefsFile::Statement PrefsFile::Prepare(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

void PrefsFile::Execute(const char* sql) const {
    Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

StringMap<PrefValue> PrefsFile::ReadAll() {
    StringMap<PrefValue> values;
    const Statement rows = Prepare("SELECT key, value FROM prefs");
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) values[TextAt(rows.get(), 0)] = ValueAt(rows.get(), 1);
    return values;
}

void PrefsFile::WriteKey(const std::string& key, const PrefValue* value) {
    sqlite3_stmt* statement = value ? store_.get() : erase_.get();
    // A statement that has been stepped must be reset before it takes new values. The result is
    // ignored, as it would only repeat the failure of the previous step.
    sqlite3_reset(statement);
    Check(Bind(statement, 1, key));
    if (value) Check(std::visit([&](const auto& typed) { return Bind(statement, 2, typed); }, *value));
    Check(sqlite3_step(statement));
}

void PrefsFile::Write(const StringMap<PrefValue>& values, const std::vector<std::string>& keys) {
    // Outside the try block, since a BEGIN that fails leaves nothing to roll back.
    Execute("BEGIN");
    try {
        for (const std::string& key : keys) {
            const auto found = values.find(key);
            WriteKey(key, found != values.end() ? &found->second : nullptr);
        }
        Execute("COMMIT");
    } catch (const Error&) {
        // Without the rollback the next BEGIN would fail inside the open transaction. It bypasses
        // Check so that the first error is the one that reaches the caller.
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace zv
