#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

/// A file asked for in the background. It is done in the next frame.
class AssetRequest {
public:
    AssetRequest() = default;
    explicit AssetRequest(std::string_view path);

    bool IsDone() const;
    /// Nothing until it is done, and nothing if the file can't be read.
    std::optional<std::string> Bytes() const;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    int64_t frame_ = 0;
};

/// The asset folder: the packaged, read-only files under the player's writable ones.
/// Paths may begin with "file:///". One that would leave the folder names no file.
class Assets {
public:
    static std::optional<std::string> Read(std::string_view path);
    static AssetRequest ReadInBackground(std::string_view path) { return AssetRequest(path); }
    static bool Exists(std::string_view path);
    /// In bytes; nothing if it is missing or no regular file.
    static std::optional<int64_t> SizeOf(std::string_view path);
    /// Hands the file to `use`, which throws if it can't make sense of it. A player's file that it refuses counts as
    /// missing: the game's own is handed over instead, with a line in the log and a notice for the player. One of the
    /// game's own that it refuses is fatal. False if there is no such file.
    static bool Use(std::string_view path, const std::function<void(std::string_view bytes)>& use);
    /// The game's own file, even if the player has one of that name.
    static std::optional<std::string> ReadOwn(std::string_view path);
    /// Whether the player's folder supplies the file.
    static bool IsPlayers(std::string_view path);
    /// Whether the game itself ships a file or folder of that name, whoever supplies it now.
    static bool IsGames(std::string_view path);
    /// Where the player's own file of that name lies on disk, or nothing if the path leaves the folder or
    /// passes a link.
    static std::optional<std::filesystem::path> PlayersFile(std::string_view path);
    /// Logs once, and tells the player once, that the player's file can't be used and the game's own stands in.
    static void TellOnce(std::string_view path, std::string_view reason);
    /// The names of the files and folders in a folder, sorted.
    static std::vector<std::string> List(std::string_view folder);

    /// Makes the folders it needs. False if the file could not be written; the old one is then untouched.
    [[nodiscard]] static bool Write(std::string_view path, std::string_view bytes);
    static bool MakeFolder(std::string_view path);
    /// Only the player's own files can be deleted.
    static bool Delete(std::string_view path);
};

}  // namespace zv
