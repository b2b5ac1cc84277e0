/*
 * Supplies the fixed text of the school's board as compile-time constants: numbered places and
 * actions, two opening posts, replies and trending tags. Since the variables are inline, several
 * sources can include them and still share one definition.
 */
#pragma once

#include <array>

namespace zv::board {

// What the school's board holds tonight. Entries count from 1; place 7 and action 9 are what the rival's call gave
// away.
inline constexpr std::array<const char*, 11> kPlaces = {
    "",
    "the library",
    "the school roof",
    "the cafeteria",
    "the art room",
    "the station",
    "the shopping arcade",
    "Vidozir Evor",
    "the park",
    "the bus stop",
    "the music room",
};
// Reordering changes what a stored number means: action 9 is "working a night shift" only while
// the blank entry and eight others stand before it.
inline constexpr std::array<const char*, 11> kActions = {
    "",
    "cheating on a test",
    "stealing from a shop",
    "crying all alone",
    "picking a fight",
    "talking to herself",
    "eating someone's lunch",
    "skipping class",
    "buying snacks at midnight",
    "working a night shift",
    "kicking a vending machine",
};

inline constexpr const char* kFirstPost =
    "Whoever left a blue umbrella in the shoe lockers: it's in the staff room now. You're welcome.";
inline constexpr const char* kSecondPost =
    "Three days to the festival and our class still has no plan. Haunted house again? Please, no.";
/// From students 2 to 6, in the order they arrive.
inline constexpr std::array<const char*, 5> kReplies = {
    "No way. Her? She's always so put together.",
    "That explains why she sleeps through first period.",
    "Students can't take night jobs. The school will go mad.",
    "Somebody should tell the teachers.",
    "So much for Miss Perfect.",
};
// Kept out of kReplies, so that walking through those five never shows it.
inline constexpr const char* kLameReply = "Nobody believes that. Find a better hobby.";
// The size is part of the type: a fifth tag needs it raised, and a missing one would leave a null
// pointer at the end.
inline constexpr std::array<const char*, 4> kTrending = {"#FestivalPlans", "#LostUmbrella", "#ExamWeek",
                                                         "#CafeteriaCurry"};

}  // namespace zv::board
