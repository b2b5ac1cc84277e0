/*
 * Splits a Mission ID into its numbers and judges whether a mission can be made of them.
 * MissionIDVerdict checks length and digits before it calls ReadMissionNumbers, which indexes the
 * text unchecked; it then tests field by field, and the first broken rule gives the message.
 * GridCellCode and TwoDigits serve the grid that composes such an ID.
 */
#include "modes/mission/mission_id.h"

#include <algorithm>

#include <fmt/core.h>

namespace zv {
namespace {

// The fields lie end to end: two digits each for target and weapon, one each for clothing and
// disposal, eleven switches at 6 to 16, then nemesis and population.
constexpr int kTargetAt = 0, kWeaponAt = 2, kClothingAt = 4, kDisposalAt = 5, kSwitchesAt = 6, kNemesisAt = 17,
              kPopulationAt = 18;
constexpr int kRinaka = 33, kRavoza = 1;

int ValueOf(char letter) {
    return letter >= '0' && letter <= '9' ? letter - '0' : -1;
}

// "07" gives 7. A non-digit would blend in, "1x" giving 10 - 1 = 9, so digits are checked
// beforehand.
int PairAt(std::string_view id, int at) {
    return 10 * ValueOf(id[at]) + ValueOf(id[at + 1]);
}

}  // namespace

MissionNumbers ReadMissionNumbers(std::string_view id) {
    MissionNumbers numbers;
    numbers.TargetNumber = PairAt(id, kTargetAt);
    numbers.WeaponNumber = PairAt(id, kWeaponAt);
    numbers.ClothingNumber = ValueOf(id[kClothingAt]);
    numbers.DisposalNumber = ValueOf(id[kDisposalAt]);
    for (int i = 0; i < kSwitchCount; ++i) numbers.ConditionNumbers[i] = ValueOf(id[kSwitchesAt + i]);
    numbers.NemesisNumber = ValueOf(id[kNemesisAt]);
    numbers.PopulationNumber = ValueOf(id[kPopulationAt]);
    return numbers;
}

std::string_view MissionIDVerdict(std::string_view id) {
    if (std::ssize(id) < kMissionIDLength) return "A Mission ID must be 19 numbers long.";
    // The digit test below would refuse a minus too; testing it here gives it its own message.
    if (id.front() == '-') return "Invalid Mission ID (Cannot be negative number)";
    // A letter read as -1 would pass every range test and load some other mission.
    if (!std::all_of(id.begin(), id.begin() + kMissionIDLength, [](char c) { return ValueOf(c) >= 0; }))
        return "A Mission ID must be 19 numbers long.";

    const MissionNumbers n = ReadMissionNumbers(id);
    if (n.TargetNumber == kRinaka) return "Invalid Mission ID (Target cannot be Rinaka...yet.)";
    if (n.TargetNumber == kRavoza) return "Invalid Mission ID (Target cannot be Ravoza)";
    if (n.TargetNumber == 0) return "Invalid Mission ID (No target specified)";
    if (n.TargetNumber > kRinaka && n.PopulationNumber == 0) return "Invalid Mission ID (Population too low)";
    if (n.WeaponNumber == kUnusableWeaponID) return "Invalid Mission ID (Weapon does not apply to Mission Mode)";
    if (n.WeaponNumber > kLastWeaponID) return "Invalid Mission ID (Weapon does not exist)";
    if (n.ClothingNumber > kLastClothingID) return "Invalid Mission ID (Clothing does not exist)";
    if (n.DisposalNumber > kLastDisposalID) return "Invalid Mission ID (Disposal method does not exist)";
    if (n.NemesisNumber > kLastNemesisLevel) return "Invalid Mission ID (Nemesis level too high)";
    if (std::ranges::any_of(n.ConditionNumbers, [](int digit) { return digit > 1; }))
        return "Invalid Mission ID (One of those conditions should be 1 or 0)";
    return kValidMissionID;
}

// Each cell without a condition widens the shift by one: cell 5 gives 4, 7 gives 5, 11 gives 9, 13
// gives 10 and 17 gives 14.
int GridCellCode(int cell) {
    if (cell >= 2 && cell <= 5) return cell - 1;
    if (cell >= 7 && cell <= 11) return cell - 2;
    if (cell >= 13 && cell <= 17) return cell - 3;
    return 0;
}

std::string TwoDigits(int number) {
    return fmt::format("{:02}", number);
}

}  // namespace zv
