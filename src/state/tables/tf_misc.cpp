/*
 * Collects helpers that convert times, shape short texts, locate asset files and search the scene
 * tree. The path functions build on the folders that Init stores, so Init has to run before them;
 * until then those folders are empty paths and the results are relative.
 */
#include "state/tables/tf_misc.h"

#include <ctime>
#include <fstream>

#include "engine/core/diagnostics.h"
#include "engine/core/log.h"
#include "engine/platform/machine.h"
#include "engine/scene/node.h"
#include "engine/storage/storage.h"

namespace zv::TFUtils {
namespace {

Moment Epoch() {
    std::tm midnight{};
    // The year counts from 1900. The day must be set as well, since days count from 1 and a zero
    // would mean the last day of December.
    midnight.tm_year = 70;
    midnight.tm_mday = 1;
    // mktime reads the fields as local time. The result is worked out on the first call and then
    // kept, so both conversions use the same starting point.
    static const Moment epoch = std::chrono::system_clock::from_time_t(std::mktime(&midnight));
    return epoch;
}

/// Unlike a plain join, this stays in the folder when `path` begins with a slash.
std::filesystem::path Below(const std::filesystem::path& folder, std::string_view path) {
    // For "/a/b" the relative part is "a/b"; joining the absolute path itself would discard the
    // folder.
    return folder / std::filesystem::path(path).relative_path();
}

std::string TwoUnits(int large, char large_unit, int small, char small_unit) {
    if (small == 0) return fmt::format("{}{}", large, large_unit);
    return fmt::format("{}{} {}{}", large, large_unit, small, small_unit);
}

}  // namespace

int EpochTime(Moment moment) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(moment - Epoch()).count());
}

Moment EpochToDateTime(int seconds) {
    return Epoch() + std::chrono::seconds(seconds);
}

std::string DurationToString(int duration) {
    constexpr int kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
    // Negative durations end up here too, so -90 gives "-90s".
    if (duration < kMinute) return fmt::format("{}s", duration);
    if (duration < kHour) return TwoUnits(duration / kMinute, 'm', duration % kMinute, 's');
    // Whatever is smaller than the second unit is dropped: 3661 seconds give "1h 1m", and 3605
    // give just "1h".
    if (duration < kDay) return TwoUnits(duration / kHour, 'h', duration % kHour / kMinute, 'm');
    return TwoUnits(duration / kDay, 'd', duration % kDay / kHour, 'h');
}

int CurrencyLevelIndex(int amount) {
    constexpr int kTopLevel = 6;
    int level = 0;
    // Each pass removes one digit: 250 becomes 25, 2 and 0, which gives level 3. From 100000
    // upwards the level stays at 6.
    for (; amount > 0 && level < kTopLevel; amount /= 10) ++level;
    return level;
}

void Init() {
    ApplicationDataPath = ProgramFolder();
    ApplicationPersistentDataPath = Storage::DataFolder();
    DeviceName = MachineName();
    // Derived from the name, which must therefore be set first. The hash is padded with zeros to
    // 16 hexadecimal digits.
    DeviceID = fmt::format("{:016x}", std::hash<std::string>()(DeviceName));
    LogInfo("This device is:{}", DeviceID);
}

std::filesystem::path GetPersistentAssetsPath() {
    return ApplicationPersistentDataPath / "Contents";
}
std::filesystem::path GetPackagedAssetsPath() {
    return ApplicationDataPath / "PackagedAssets";
}
std::filesystem::path GetPackagedAssetsSubfolder(std::string_view path) {
    return Below(GetPackagedAssetsPath(), path);
}

std::filesystem::path GetPackagedAssetsFile(std::string_view file_name) {
    const std::filesystem::path persistent = Below(GetPersistentAssetsPath(), file_name);
    // A folder of that name does not count as a copy. The packaged path is returned without
    // checking that it exists.
    return std::filesystem::is_regular_file(persistent) ? persistent : GetPackagedAssetsSubfolder(file_name);
}

std::filesystem::path GetPackagedAssetsFileInDirectory(std::string_view path, std::string_view file_name) {
    return GetPackagedAssetsFile(fmt::format("{}/{}", path, file_name));
}

void TruncateFile(const std::filesystem::path& path) {
    DeleteFile(path);
    // The temporary stream closes at the end of the condition and leaves an empty file behind.
    if (!std::ofstream(path)) throw Error("Could not create {}", path.string());
}

void DeleteFile(const std::filesystem::path& path) {
    // A file that is already gone is no error, but other failures throw.
    std::filesystem::remove(path);
}

void UnexpectedEntry() {
    throw Error("Unexpected path of code execution! You should not be here!");
}

Node* FindObjectInHierarchy(Node& root, std::string_view name) {
    if (root.Name() == name) return &root;
    for (Node* child : root.Children()) {
        // Each child's whole branch is searched before the next child, so a deep match in the
        // first branch wins over a direct child further on.
        if (Node* found = FindObjectInHierarchy(*child, name)) return found;
    }
    return nullptr;
}

Node* FindParentObjectInHierarchy(Node& root, std::string_view name) {
    for (Node* node = &root; node->Parent(); node = node->Parent()) {
        if (node->Name() == name) return node;
    }
    return nullptr;
}

}  // namespace zv::TFUtils
