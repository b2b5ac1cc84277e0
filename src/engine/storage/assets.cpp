#include "engine/storage/assets.h"

#include <physfs.h>

#include <algorithm>

#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "engine/storage/storage.h"

namespace zv {
namespace {

constexpr PHYSFS_sint64 kLargestFile = 256 << 20;

}  // namespace

AssetRequest::AssetRequest(std::string_view path) : path_(path), frame_(Time::Frame()) {}

bool AssetRequest::IsDone() const {
    return Time::Frame() > frame_;
}

std::optional<std::string> AssetRequest::Bytes() const {
    return IsDone() ? Assets::Read(path_) : std::nullopt;
}

std::optional<std::string> Assets::Read(std::string_view path) {
    const auto inside = ConfinedPath(path);
    if (!inside || !PHYSFS_isInit()) return std::nullopt;
    const std::unique_ptr<PHYSFS_File, decltype(&PHYSFS_close)> file(PHYSFS_openRead(inside->c_str()), PHYSFS_close);
    const PHYSFS_sint64 size = file ? PHYSFS_fileLength(file.get()) : -1;
    if (size < 0 || size > kLargestFile) return std::nullopt;
    std::string bytes(size, '\0');
    if (PHYSFS_readBytes(file.get(), bytes.data(), size) != size) return std::nullopt;
    return bytes;
}

bool Assets::Exists(std::string_view path) {
    const auto inside = ConfinedPath(path);
    return inside && PHYSFS_isInit() && PHYSFS_exists(inside->c_str());
}

std::vector<std::string> Assets::List(std::string_view folder) {
    std::vector<std::string> names;
    if (!Exists(folder)) return names;
    char** listed = PHYSFS_enumerateFiles(ConfinedPath(folder)->c_str());
    for (char** name = listed; name && *name; ++name) names.emplace_back(*name);
    PHYSFS_freeList(listed);
    std::ranges::sort(names);
    return names;
}

bool Assets::Write(std::string_view path, std::string_view bytes) {
    const auto inside = ConfinedPath(path);
    if (!inside || inside->empty()) return false;
    try {
        WriteFileBelow(Storage::OverlayFolder(), *inside, bytes);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool Assets::MakeFolder(std::string_view path) {
    const auto inside = ConfinedPath(path);
    return inside && MakeFoldersBelow(Storage::OverlayFolder(), *inside);
}

bool Assets::Delete(std::string_view path) {
    const auto inside = ConfinedPath(path);
    if (!inside || inside->empty()) return false;
    return !PassesALink(Storage::OverlayFolder(), std::filesystem::path(*inside).parent_path().string()) &&
           PHYSFS_delete(inside->c_str());
}

}  // namespace zv
