/*
 * Finds, reads and writes asset files, with the player's folder taking precedence over the
 * packaged one. Lookups go through PhysFS once ConfinedPath has cleaned the path, while ReadOwn,
 * IsGames and the writing methods work on the folders on disk. Use is the way in for callers that
 * parse a file: it tries the player's version, and if that fails it reports it through TellOnce
 * and turns to ReadOwn. Most failures come back as an empty result or false; a damaged file of the
 * game's own goes to Notices::Fatal.
 */
#include "engine/storage/assets.h"

#include <physfs.h>

#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "engine/core/notices.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "engine/storage/storage.h"

namespace zv {
namespace {

// 256 << 20 is 268,435,456 bytes, or 256 MiB. A larger file reads as nothing.
constexpr PHYSFS_sint64 kLargestFile = 256 << 20;

std::string OneLine(std::string_view text) {
    std::string line(Trim(text));
    std::ranges::replace(line, '\n', ' ');
    return line;
}

}  // namespace

void Assets::TellOnce(std::string_view path, std::string_view reason) {
    // Some files are used many times over, but the player needs to hear of each once.
    static std::set<std::string, std::less<>> told;
    if (!told.emplace(path).second) return;
    LogWarning("Your {} can't be used ({}); the game's own takes its place.", path, OneLine(reason));
    Notices::Post(fmt::format("Your file {} is damaged, so the game uses its own.", path));
}

AssetRequest::AssetRequest(std::string_view path) : path_(path), frame_(Time::Frame()) {}

bool AssetRequest::IsDone() const {
    // Only the frame number counts: a request made in frame 10 is done from frame 11 on. No work
    // goes on in between; Bytes reads the file when it is called, and again on each further call.
    return Time::Frame() > frame_;
}

std::optional<std::string> AssetRequest::Bytes() const {
    return IsDone() ? Assets::Read(path_) : std::nullopt;
}

std::optional<int64_t> Assets::SizeOf(std::string_view path) {
    const auto inside = ConfinedPath(path);
    PHYSFS_Stat status;
    // Only regular files: opening a FIFO would wait for ever for a writer.
    if (!inside || !PHYSFS_isInit() || !PHYSFS_stat(inside->c_str(), &status) ||
        status.filetype != PHYSFS_FILETYPE_REGULAR) {
        return std::nullopt;
    }
    return status.filesize;
}

std::optional<std::string> Assets::Read(std::string_view path) {
    const auto inside = ConfinedPath(path);
    if (!inside) return std::nullopt;
    // No size can mean a missing file as well as one that isn't regular. IsPlayers tells them
    // apart, since PhysFS names no folder for a missing file.
    if (!SizeOf(*inside)) {
        // A FIFO or a device of the player's counts as missing, so the game's own file takes its place.
        if (!IsPlayers(*inside)) return std::nullopt;
        TellOnce(*inside, "it is not a plain file");
        return ReadOwn(*inside);
    }
    const std::unique_ptr<PHYSFS_File, decltype(&PHYSFS_close)> file(PHYSFS_openRead(inside->c_str()), PHYSFS_close);
    // A failed open and an unknown length both give -1, so the next test covers them together. It
    // must come before the string is made, as a negative size would turn into a huge one.
    const PHYSFS_sint64 size = file ? PHYSFS_fileLength(file.get()) : -1;
    if (size < 0 || size > kLargestFile) return std::nullopt;
    std::string bytes(size, '\0');
    if (PHYSFS_readBytes(file.get(), bytes.data(), size) != size) return std::nullopt;
    return bytes;
}

std::optional<std::string> Assets::ReadOwn(std::string_view path) {
    const auto inside = ConfinedPath(path);
    if (!inside || inside->empty() || !PHYSFS_isInit()) return std::nullopt;
    // Goes past PhysFS, whose lookup could return the player's file of the same name.
    return ReadFile(Storage::PackagedFolder() / *inside, kLargestFile);
}

bool Assets::IsPlayers(std::string_view path) {
    const auto inside = ConfinedPath(path);
    if (!inside || !PHYSFS_isInit()) return false;
    const char* folder = PHYSFS_getRealDir(inside->c_str());
    // PhysFS answers with the folder as it was mounted, so this holds only while the overlay is
    // mounted under the very path that OverlayFolder returns.
    return folder && Storage::OverlayFolder() == folder;
}

bool Assets::IsGames(std::string_view path) {
    const auto inside = ConfinedPath(path);
    std::error_code error;
    // With the error code, a folder that can't be examined gives false instead of an exception.
    return inside && !inside->empty() && std::filesystem::exists(Storage::PackagedFolder() / *inside, error);
}

std::optional<std::filesystem::path> Assets::PlayersFile(std::string_view path) {
    const auto inside = ConfinedPath(path);
    // Through no link, so that the file really lies inside the player's folder.
    if (!inside || inside->empty() || PassesALink(Storage::OverlayFolder(), *inside)) return std::nullopt;
    return Storage::OverlayFolder() / *inside;
}

// `use` may be called twice, first with the player's bytes and then with the game's, so it must
// cope with having thrown halfway through the first call. Only exceptions derived from
// std::exception count as a refusal; others pass through to the caller.
bool Assets::Use(std::string_view path, const std::function<void(std::string_view bytes)>& use) {
    const auto own = [&] {
        const auto bytes = ReadOwn(path);
        if (!bytes) return false;
        try {
            use(*bytes);
        } catch (const std::exception& error) {
            Notices::Fatal(fmt::format("The game's own file {} is damaged ({}). Please install the game again.", path,
                                       OneLine(error.what())));
        }
        return true;
    };
    if (!IsPlayers(path)) return own();
    // Stands if Read returns nothing; if `use` throws, its message takes this place.
    std::string reason = "it can't be read";
    if (const auto bytes = Read(path)) {
        try {
            use(*bytes);
            return true;
        } catch (const std::exception& error) {
            reason = error.what();
        }
    }
    TellOnce(path, reason);
    return own();
}

bool Assets::Exists(std::string_view path) {
    const auto inside = ConfinedPath(path);
    return inside && PHYSFS_isInit() && PHYSFS_exists(inside->c_str());
}

std::vector<std::string> Assets::List(std::string_view folder) {
    std::vector<std::string> names;
    const auto inside = ConfinedPath(folder);
    if (!inside || !PHYSFS_isInit() || !PHYSFS_exists(inside->c_str())) return names;
    char** listed = PHYSFS_enumerateFiles(inside->c_str());
    // PhysFS returns a null list on failure, and otherwise ends the list with a null pointer.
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
    // An empty path means the overlay folder itself and gives true without making anything.
    return inside && MakeFoldersBelow(Storage::OverlayFolder(), *inside);
}

bool Assets::Delete(std::string_view path) {
    const auto inside = ConfinedPath(path);
    if (!inside || inside->empty()) return false;
    // Tests the folders on the way but not the last name: for "a/b/c.png" these are "a" and "a/b".
    // A link among them could lead the deletion out of the player's folder.
    return !PassesALink(Storage::OverlayFolder(), std::filesystem::path(*inside).parent_path().string()) &&
           PHYSFS_delete(inside->c_str());
}

}  // namespace zv
