#include "engine/storage/user_files.h"

#include "engine/core/diagnostics.h"
#include "engine/storage/files.h"
#include "engine/storage/storage.h"

namespace zv {

std::filesystem::path UserFiles::PathOf(std::string_view path) {
    const auto inside = ConfinedPath(path);
    if (!inside || inside->empty()) throw Error("{} is outside the data folder", path);
    return Storage::DataFolder() / *inside;
}

bool UserFiles::Exists(std::string_view path) {
    std::error_code ignored;
    return std::filesystem::exists(PathOf(path), ignored);
}

std::string UserFiles::Read(std::string_view path) {
    auto bytes = ReadFile(PathOf(path));
    if (!bytes) throw Error("{} could not be read", path);
    return std::move(*bytes);
}

void UserFiles::Write(std::string_view path, std::string_view bytes) {
    WriteFile(PathOf(path), bytes);
}

void UserFiles::Delete(std::string_view path) {
    std::filesystem::remove(PathOf(path));
}

}  // namespace zv
