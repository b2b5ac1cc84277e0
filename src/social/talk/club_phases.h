#pragma once

/// The values of a club leader's `ClubPhase` that both sides of the conversation act on.
namespace zv::club_phase {

/// The leader asks, and the club's window takes her answer.
inline constexpr int kOffer = 1;
// Joining.
inline constexpr int kOnceQuit = 4, kInAnotherClub = 5, kGrudge = 6;
// The day's activity.
inline constexpr int kTakingPart = 2, kTooEarly = 4, kTooLate = 5;
/// The last line of the leader's introduction.
inline constexpr int kLastOfDaro = 3;

}  // namespace zv::club_phase
