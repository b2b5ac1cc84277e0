/*
 * Holds the preferences in a map in memory and passes changes on to a PrefsFile. Open fills the
 * map, Set and the deletions alter it and note the keys they touch, and Commit hands over both. A
 * noted key that is no longer in the map stands for a deletion. The notes are cleared only once
 * the write has succeeded, so a failed Commit can be repeated.
 */
#include "engine/storage/prefs.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/notices.h"
#include "engine/storage/prefs_file.h"

namespace zv {
namespace {

StringMap<PrefValue> values;
std::vector<std::string> changed_keys;
std::unique_ptr<PrefsFile> store_file;
bool failing = false;
constexpr std::string_view kCantSave = "The game can't save just now. It keeps trying.";

template <class T>
const T* FindAs(std::string_view key) {
    // get_if accepts a null pointer, so an absent key and a value of another type both give null,
    // and the getters return their fallback.
    return std::get_if<T>(Prefs::Find(key));
}

std::filesystem::path SetAside(const std::filesystem::path& file) {
    std::string aside = file.string() + ".damaged";
    // Takes the first free name, so earlier damaged files are kept: after "x.damaged" comes
    // "x.damaged-2".
    for (int number = 2; std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    // SQLite finds its "-wal" and "-shm" files by the database's name. Left behind, they would be
    // met by the new database made under the old name.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string part = file.string() + suffix;
        if (std::filesystem::exists(part)) std::filesystem::rename(part, aside + suffix);
    }
    return aside;
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
    const int* value = FindAs<int>(key);
    return value ? *value : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    const float* value = FindAs<float>(key);
    return value ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = FindAs<std::string>(key);
    return value ? *value : std::string(fallback);
}

const PrefValue* Prefs::Find(std::string_view key) {
    const auto found = values.find(key);
    return found != values.end() ? &found->second : nullptr;
}

void Prefs::Set(std::string_view key, PrefValue value) {
    // Setting an equal value causes no write. The type counts as well: the int 1 and the float 1
    // differ.
    if (const PrefValue* old = Find(key); old && *old == value) return;
    values.insert_or_assign(changed_keys.emplace_back(key), std::move(value));
}

void Prefs::DeleteKey(std::string_view key) {
    // The key is copied into the list before the entry goes, so `key` may even point into the map.
    if (HasKey(key)) values.erase(changed_keys.emplace_back(key));
}

void Prefs::DeleteAll() {
    for (const auto& [key, value] : values) changed_keys.push_back(key);
    values.clear();
}

std::vector<std::string> Prefs::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values) keys.push_back(key);
    std::ranges::sort(keys);
    return keys;
}

void Prefs::Commit() {
    if (changed_keys.empty() || !store_file) return;
    std::ranges::sort(changed_keys);
    // std::unique removes only neighbours, hence the sort before it.
    changed_keys.erase(std::unique(changed_keys.begin(), changed_keys.end()), changed_keys.end());
    try {
        store_file->Write(values, changed_keys);
        changed_keys.clear();
        failing = false;
    } catch (const Error& error) {
        Report(Problem::Failure, fmt::format("in saving the game: {}", error.what()));
        // The changes stay, and are tried again at the end of every frame until they are written.
        if (!std::exchange(failing, true)) Notices::Post(std::string(kCantSave));
    }
}

void Prefs::Open(const std::filesystem::path& file) {
    changed_keys.clear();
    try {
        store_file = std::make_unique<PrefsFile>(file);
        values = store_file->ReadAll();
    } catch (const DamagedFile& damage) {
        // Closes the database, if it got as far as opening, before SetAside renames its files.
        // Errors other than DamagedFile go to the caller, and the file stays where it is.
        store_file.reset();
        values.clear();
        LogWarning("The saved game is damaged ({}); it was set aside as {} and the game starts fresh.", damage.what(),
                   SetAside(file).string());
        store_file = std::make_unique<PrefsFile>(file);
    }
}

void Prefs::Close() {
    Commit();
    store_file.reset();
    values.clear();
    changed_keys.clear();
}

}  // namespace zv
