#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// Makes the folders, writes beside the target and renames into place, so a failure leaves the old file. Throws.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// A "file:///" address or a bare path as a clean path below some folder, or nothing if it would climb out.
std::optional<std::string> ConfinedPath(std::string_view path);

/// A new empty folder that is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace zv
