#pragma once

namespace zv {

// The values of `WeaponScript::WeaponID`.
inline constexpr int kKnifeID = 1;
inline constexpr int kKatanaID = 2;
inline constexpr int kSyringeID = 3;
inline constexpr int kCraftKnifeID = 4;
inline constexpr int kShearsID = 5;
inline constexpr int kScrewdriverID = 6;
inline constexpr int kBuzzSawID = 7;
inline constexpr int kRitualKnifeID = 8;
inline constexpr int kBatID = 9;
inline constexpr int kShovelID = 10;
inline constexpr int kCyborgSwordID = 11;
inline constexpr int kDumbbellID = 12;
inline constexpr int kAxeID = 13;
inline constexpr int kHeartWandID = 14;

/// The `FingerprintID` of the protagonist; any other above 0 is a student's id.
inline constexpr int kHerFingerprints = 100;

}  // namespace zv
