/*
 * Turns a plug-in name from a script into a call of the one entry function in a player's shared
 * library. CallPlugin checks the name with IsPluginName before it builds a path from it, then
 * opens the library and looks up the entry; a step that fails ends the call with false.
 */
#include "modding/script/plugins.h"

#include <filesystem>

#include "engine/platform/shared_library.h"
#include "engine/storage/assets.h"

namespace zv {
namespace {

constexpr std::string_view kLibrarySuffix = ".so";

}  // namespace

bool IsPluginName(std::string_view name) {
    // The name must be longer than the suffix, so ".so" alone is refused and "a.so" passes.
    if (name.size() <= kLibrarySuffix.size() || !name.ends_with(kLibrarySuffix)) return false;
    if (name.front() == '.') return false;
    for (const char c : name) {
        if (c == '/' || c == '\\' || c == '\0') return false;
    }
    return true;
}

bool CallPlugin(std::string_view name, const std::string& type, const std::string& operation, const std::string& line) {
    if (!IsPluginName(name)) return false;
    const auto file = Assets::PlayersFile(fmt::format("{}{}", kPluginFolder, name));
    std::error_code error;
    // symlink_status doesn't follow links, so a symbolic link is refused even when it points to a
    // regular file.
    if (!file || !std::filesystem::is_regular_file(std::filesystem::symlink_status(*file, error))) return false;
    std::string why;
    const SharedLibrary* library = SharedLibrary::Open(*file, why);
    // The line that waits on it says nothing, like any script line that fails.
    if (!library) return false;
    const auto entry = reinterpret_cast<PluginEntry>(library->Symbol(kPluginEntry));
    if (!entry) return false;
    return entry(type.c_str(), operation.c_str(), line.c_str()) == 0;
}

}  // namespace zv
