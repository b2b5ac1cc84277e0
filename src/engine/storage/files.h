#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

/// Nothing for what is not a regular file, which also keeps a FIFO from blocking for ever.
std::optional<std::string> ReadFile(const std::filesystem::path& path, uintmax_t largest = UINTMAX_MAX);
/// Makes the folders, writes beside the target and renames into place, so a failure leaves the old file. Throws.
/// The draft is always a new file, never one that a link named in its place points to.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
/// The same for a clean path inside `root`, through no link below `root`, so that nothing lands outside it.
void WriteFileBelow(const std::filesystem::path& root, std::string_view inside, std::string_view bytes);
/// Makes `root`/`inside` and the folders above it; false if one is a link or can't be made.
bool MakeFoldersBelow(const std::filesystem::path& root, std::string_view inside);
/// True if `root`/`inside` or a folder on the way there from `root` is a link.
bool PassesALink(const std::filesystem::path& root, std::string_view inside);
bool IsLink(const std::filesystem::path& path);

/// A "file:///" address or a bare path as a clean path below some folder, or nothing if it would climb out.
std::optional<std::string> ConfinedPath(std::string_view path);

/// A new empty folder that is deleted with this object, named for `prefix` in the system's temporary folder.
class TemporaryFolder {
public:
    explicit TemporaryFolder(std::string_view prefix = "zelvire-");
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace zv
