#pragma once

#include <filesystem>

namespace zv {

/// While it lives, this process has the data folder to itself and Prefs, Assets and UserFiles work on it.
class Storage {
public:
    /// An empty `packaged` means "assets" beside the program. Throws a sentence for the player.
    Storage(const std::filesystem::path& data, const std::filesystem::path& packaged);
    ~Storage();
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    static const std::filesystem::path& DataFolder();
    static std::filesystem::path OverlayFolder() { return DataFolder() / "assets"; }
    static const std::filesystem::path& PackagedFolder();
    /// Whether a live process has that data folder, as one that was killed no longer has.
    static bool IsInUse(const std::filesystem::path& data);

private:
    void Lock();
    void Close();

    int lock_file_ = -1;
};

}  // namespace zv
