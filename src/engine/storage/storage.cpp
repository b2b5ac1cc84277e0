/*
 * Claims a data folder for one process and brings up what works on it: first the link check, then
 * the lock, the PhysFS search path and the preferences. The two folder paths are globals behind
 * static getters, so a second Storage would overwrite the first one's. Close undoes the steps in
 * reverse and also copes with a half-finished start.
 */
#include "engine/storage/storage.h"

#include <fcntl.h>
#include <physfs.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/diagnostics.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"

namespace zv {
namespace {

constexpr const char* kLockName = "lock";
std::filesystem::path data_folder;
std::filesystem::path packaged_folder;

void MountAssets(std::filesystem::path packaged) {
    if (!PHYSFS_init(nullptr)) throw Error("The game's own folder could not be found.");
    if (packaged.empty()) packaged = std::filesystem::path(PHYSFS_getBaseDir()) / "assets";
    packaged_folder = packaged;
    // Needs data_folder set and the overlay folder made, which the constructor and Lock have done
    // by now.
    const std::string overlay = Storage::OverlayFolder().string();
    if (!PHYSFS_setWriteDir(overlay.c_str()) || !PHYSFS_mount(overlay.c_str(), nullptr, 1)) {
        throw Error("The folder {} can't be used.", overlay);
    }
    // Appended after the overlay, so a file in the overlay hides a packaged one of the same name.
    if (!PHYSFS_mount(packaged.c_str(), nullptr, 1)) throw Error("The asset folder {} is missing.", packaged.string());
}

constexpr const char* kOwnFiles[] = {"assets", "lock", "prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm"};

/// What the game writes must stay in the data folder, so none of its own files may lead elsewhere.
void RefuseLinks() {
    for (const char* name : kOwnFiles) {
        const std::filesystem::path path = data_folder / name;
        if (IsLink(path))
            throw Error("{} is a link to another place, and the game writes only to its own files.", path.string());
    }
}

void Explain(const std::exception& error) {
    throw Error("The saved game in {} can't be opened: {}.", data_folder.string(), error.what());
}

}  // namespace

Storage::Storage(const std::filesystem::path& data, const std::filesystem::path& packaged) {
    data_folder = data;
    try {
        // Comes before Lock, which creates folders and a file and would otherwise do so through a
        // link.
        RefuseLinks();
        Lock();
        MountAssets(packaged);
        try {
            Prefs::Open(data_folder / "prefs.sqlite");
        } catch (const std::exception& error) {
            Explain(error);
        }
    } catch (const Error&) {
        // A constructor that throws gets no destructor call, so the lock and PhysFS are released
        // here.
        Close();
        throw;
    }
}

Storage::~Storage() {
    Close();
}

const std::filesystem::path& Storage::DataFolder() {
    return data_folder;
}

const std::filesystem::path& Storage::PackagedFolder() {
    return packaged_folder;
}

bool Storage::IsInUse(const std::filesystem::path& data) {
    const int file = open((data / kLockName).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (file < 0) return false;
    // The lock belongs to the open file, not the process, so a Storage in this same process counts
    // as a holder too. If the attempt succeeds, closing the file gives the lock back.
    const bool held = flock(file, LOCK_EX | LOCK_NB) != 0;
    close(file);
    return held;
}

// The system drops the lock when the process ends, however it ends.
void Storage::Lock() {
    std::error_code error;
    std::filesystem::create_directories(OverlayFolder(), error);
    if (!error)
        lock_file_ =
            open((data_folder / kLockName).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // Still -1 if the folders could not be made, so both failures end here.
    if (lock_file_ < 0) throw Error("The data folder {} can't be written.", data_folder.string());
    if (flock(lock_file_, LOCK_EX | LOCK_NB) != 0) {
        throw Error("The game is already running with the data folder {}.", data_folder.string());
    }
}

void Storage::Close() {
    Prefs::Close();
    if (PHYSFS_isInit()) PHYSFS_deinit();
    // Last, so that no other process gets in while the preferences are still open.
    if (lock_file_ >= 0) close(lock_file_);
}

}  // namespace zv
