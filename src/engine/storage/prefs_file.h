#pragma once

#include <memory>

#include "engine/core/diagnostics.h"
#include "engine/core/text.h"
#include "engine/storage/prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zv {

class DamagedFile : public Error {
public:
    using Error::Error;
};

/// The preference store's SQLite file. Every operation throws on failure.
class PrefsFile {
public:
    explicit PrefsFile(const std::filesystem::path& path);

    StringMap<PrefValue> ReadAll();
    /// Stores the named keys as they are in `values`, deleting those it lacks; all of it or nothing.
    void Write(const StringMap<PrefValue>& values, const std::vector<std::string>& keys);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    void CheckSchema() const;
    int Check(int result) const;
    Statement Prepare(const char* sql) const;
    void Execute(const char* sql) const;
    void WriteKey(const std::string& key, const PrefValue* value);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    Statement store_;
    Statement erase_;
};

}  // namespace zv
