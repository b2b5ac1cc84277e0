#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace zv {
class Node;
}

// Small helpers for times, files and the scene tree.
namespace zv::TFUtils {

using Moment = std::chrono::system_clock::time_point;

/// Whole seconds since the local midnight that began 1970.
int EpochTime(Moment moment = std::chrono::system_clock::now());
Moment EpochToDateTime(int seconds);

/// The two largest units: "1m 1s", "1h", "1d 1h".
std::string DurationToString(int duration);

/// The number of decimal digits, at most 6; 0 for nothing or less.
int CurrencyLevelIndex(int amount);

inline Vec3 ExpandVector(Vec2 vector, float z = 0) {
    return {vector, z};
}
inline Vec2 TruncateVector(Vec3 vector) {
    return Vec2(vector);
}

// Set by Init.
inline std::filesystem::path ApplicationDataPath, ApplicationPersistentDataPath;
inline std::string DeviceID, DeviceName;
void Init();

std::filesystem::path GetPersistentAssetsPath();
std::filesystem::path GetPackagedAssetsPath();
std::filesystem::path GetPackagedAssetsSubfolder(std::string_view path);
/// The persistent copy of the file if there is one, else the packaged.
std::filesystem::path GetPackagedAssetsFile(std::string_view file_name);
std::filesystem::path GetPackagedAssetsFileInDirectory(std::string_view path, std::string_view file_name);

void TruncateFile(const std::filesystem::path& path);
void DeleteFile(const std::filesystem::path& path);

[[noreturn]] void UnexpectedEntry();

/// The first of `root` and its descendants with that name, parents before children.
Node* FindObjectInHierarchy(Node& root, std::string_view name);
/// The nearest of `root` and its ancestors with that name. The topmost node is never tested.
Node* FindParentObjectInHierarchy(Node& root, std::string_view name);

}  // namespace zv::TFUtils
