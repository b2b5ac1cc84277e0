#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zv {

/// What a mission asks for in one objective slot, by the code that the store keeps.
struct MissionCondition {
    static constexpr int RequiredWeapon = 1, RequiredClothing = 2, RequiredDisposal = 3, NoCollateral = 4,
                         NoWitnesses = 5, NoCorpses = 6, NoWeapon = 7, NoBlood = 8, TimeLimit = 9, NoSuspicion = 10,
                         SecurityCameras = 11, MetalDetectors = 12, NoSpeech = 13, StealDocuments = 14;
};
inline constexpr int kConditionCount = MissionCondition::StealDocuments;
/// The conditions that a Mission ID carries as one on/off digit each.
inline constexpr int kSwitchCount = MissionCondition::StealDocuments - MissionCondition::NoCollateral + 1;

inline constexpr int kMissionIDLength = 19;
inline constexpr int kLastWeaponID = 14, kLastClothingID = 5, kLastDisposalID = 3, kLastNemesisLevel = 4;
/// A weapon of the school that no mission may ask for.
inline constexpr int kUnusableWeaponID = 11;
/// The highest target of the usual population, and of the high one.
inline constexpr int kLastUsualTarget = 32, kLastCrowdTarget = 89;

inline constexpr std::string_view kValidMissionID = "Valid Mission ID!";

/// The fields of a Mission ID, each character by its value; a character that is not a digit counts as -1.
struct MissionNumbers {
    int TargetNumber = 0, WeaponNumber = 0, ClothingNumber = 0, DisposalNumber = 0;
    /// Condition5Number to Condition15Number: the on/off digits, from that of `NoCollateral` to `StealDocuments`.
    std::array<int, kSwitchCount> ConditionNumbers{};
    int NemesisNumber = 0, PopulationNumber = 0;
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
