#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zv {

using PrefValue = std::variant<int, float, std::string>;

/// The preference store, which is the saved game. It is held in memory and committed at the end of each frame.
/// A key holds one value of one type; reading it as another type gives the fallback.
class Prefs {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetInt(std::string_view key, int value) { Set(key, value); }
    static void SetFloat(std::string_view key, float value) { Set(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

    /// Null when absent; good until the next write.
    static const PrefValue* Find(std::string_view key);
    static void Set(std::string_view key, PrefValue value);
    static bool HasKey(std::string_view key) { return Find(key) != nullptr; }
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Sorted.
    static std::vector<std::string> Keys();

    /// Writes what has changed, in one transaction. After a failure the changes are kept and tried again.
    static void Commit();

private:
    friend class Storage;

    /// A damaged file is set aside and the store starts empty.
    static void Open(const std::filesystem::path& file);
    static void Close();
};

}  // namespace zv
