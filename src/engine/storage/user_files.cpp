/*
 * Reads, writes and deletes files named relative to the data folder. Each call first passes its
 * path through Inside, which throws on one that leads out.
 */
#include "engine/storage/user_files.h"

#include "engine/core/diagnostics.h"
#include "engine/storage/files.h"
#include "engine/storage/storage.h"

namespace zv {
namespace {

std::string Inside(std::string_view path) {
    auto inside = ConfinedPath(path);
    // An empty result would name the data folder itself, which is no file.
    if (!inside || inside->empty()) throw Error("{} is outside the data folder", path);
    return std::move(*inside);
}

}  // namespace

std::filesystem::path UserFiles::PathOf(std::string_view path) {
    return Storage::DataFolder() / Inside(path);
}

bool UserFiles::Exists(std::string_view path) {
    std::error_code ignored;
    // A failed lookup counts as absent, but PathOf still throws on a bad path.
    return std::filesystem::exists(PathOf(path), ignored);
}

std::string UserFiles::Read(std::string_view path) {
    auto bytes = ReadFile(PathOf(path));
    if (!bytes) throw Error("{} could not be read", path);
    return std::move(*bytes);
}

void UserFiles::Write(std::string_view path, std::string_view bytes) {
    WriteFileBelow(Storage::DataFolder(), Inside(path), bytes);
}

void UserFiles::Delete(std::string_view path) {
    const std::string inside = Inside(path);
    // Only the parents are checked: remove takes away a link itself, not its target.
    if (PassesALink(Storage::DataFolder(), std::filesystem::path(inside).parent_path().string())) {
        throw Error("{} is reached through a link", path);
    }
    std::filesystem::remove(Storage::DataFolder() / inside);
}

}  // namespace zv
