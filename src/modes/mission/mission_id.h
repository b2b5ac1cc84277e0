#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zv {

/// What a mission asks for in one objective slot, as the store keeps it.
enum MissionCondition {
    kRequiredWeapon = 1,
    kRequiredClothing,
    kRequiredDisposal,
    kNoCollateral,
    kNoWitnesses,
    kNoCorpses,
    kNoWeapon,
    kNoBlood,
    kTimeLimit,
    kNoSuspicion,
    kSecurityCameras,
    kMetalDetectors,
    kNoSpeech,
    kStealDocuments,
};
inline constexpr int kConditionCount = kStealDocuments;
/// The conditions that a Mission ID carries as one on/off digit each.
inline constexpr int kSwitchCount = kStealDocuments - kNoCollateral + 1;

inline constexpr int kMissionIDLength = 19;
inline constexpr int kLastWeaponID = 14, kLastClothingID = 5, kLastDisposalID = 3, kLastNemesisLevel = 4;
/// A weapon of the school that no mission may ask for.
inline constexpr int kUnusableWeaponID = 11;
/// The highest target of the usual population, and of the high one.
inline constexpr int kLastUsualTarget = 32, kLastCrowdTarget = 89;

inline constexpr std::string_view kValidMissionID = "Valid Mission ID!";

/// The fields of a Mission ID, each character by its value; a character that is not a digit counts as -1.
struct MissionNumbers {
    int Target = 0, Weapon = 0, Clothing = 0, Disposal = 0;
    /// By condition, from `kNoCollateral` on.
    std::array<int, kSwitchCount> Switches{};
    int Nemesis = 0, Population = 0;
};

/// The condition that a cell of the custom grid switches, or 0 for the target, the start and the nemesis level.
/// Cells are numbered down three columns of six.
int GridCellCode(int cell);

/// Reads the first 19 characters; the caller has made sure that there are so many.
MissionNumbers ReadMissionNumbers(std::string_view id);

/// Why the typed text is no Mission ID, or `kValidMissionID`.
std::string_view MissionIDVerdict(std::string_view id);

/// Two digits, with a leading zero.
std::string TwoDigits(int number);

}  // namespace zv
