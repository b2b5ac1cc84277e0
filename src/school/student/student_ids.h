/*
 * Names the student numbers that get rules of their own, to be compared with StudentID; two
 * constants with the same value would make one student match both rules.
 */
#pragma once

namespace zv {

// The students whom the game's rules single out.
inline constexpr int kRavozaID = 1;
inline constexpr int kVivedaID = 7;
inline constexpr int kSuitorID = 13;
inline constexpr int kTexterID = 16;
inline constexpr int kRingOwnerID = 17;
inline constexpr int kRingOwnersFriendID = 18;
inline constexpr int kMartialArtsLeaderID = 21;
inline constexpr int kOccultLeaderID = 26;
inline constexpr int kSmokerID = 32;
inline constexpr int kRinakaID = 33;
inline constexpr int kNurseID = 93;
inline constexpr int kGymTeacherID = 100;

}  // namespace zv
