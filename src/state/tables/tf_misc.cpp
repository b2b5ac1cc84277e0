#include "state/tables/tf_misc.h"

#include <ctime>
#include <fstream>

#include "engine/core/diagnostics.h"
#include "engine/scene/node.h"

namespace zv::TFUtils {
namespace {

Moment Epoch() {
    std::tm midnight{};
    midnight.tm_year = 70;
    midnight.tm_mday = 1;
    static const Moment epoch = std::chrono::system_clock::from_time_t(std::mktime(&midnight));
    return epoch;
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
    if (duration < kMinute) return fmt::format("{}s", duration);
    if (duration < kHour) return TwoUnits(duration / kMinute, 'm', duration % kMinute, 's');
    if (duration < kDay) return TwoUnits(duration / kHour, 'h', duration % kHour / kMinute, 'm');
    return TwoUnits(duration / kDay, 'd', duration % kDay / kHour, 'h');
}

int CurrencyLevelIndex(int amount) {
    constexpr int kTopLevel = 6;
    int level = 0;
    for (; amount > 0 && level < kTopLevel; amount /= 10) ++level;
    return level;
}

void TruncateFile(const std::filesystem::path& path) {
    DeleteFile(path);
    if (!std::ofstream(path)) throw Error("Could not create {}", path.string());
}

void DeleteFile(const std::filesystem::path& path) {
    std::filesystem::remove(path);
}

void UnexpectedEntry() {
    throw Error("Unexpected path of code execution! You should not be here!");
}

Node* FindObjectInHierarchy(Node& root, std::string_view name) {
    if (root.Name() == name) return &root;
    for (Node* child : root.Children()) {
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
