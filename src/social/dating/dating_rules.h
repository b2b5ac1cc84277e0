#pragma once

#include <string_view>

#include "state/globals/dating_globals.h"

namespace zv {

// What a date makes of an answer, apart from the screens that show it.

inline constexpr float kPerAffection = 1 / kFullAffection;

/// 0 only for no affection at all, then one for each quarter, 5 when full.
int AffectionLevelOf(float affection);

/// Which of the looks that the rival likes the suitor wears.
struct SuitorLooks {
    bool Eyewear = false, Accessory = false, Hair = false, HairColor = false;
};
inline constexpr int kLikedEyewear = 6, kLikedAccessory = 3, kLikedHair = 22;
inline constexpr std::string_view kLikedHairColor = "Purple";
/// The charm that helps on a date.
inline constexpr int kDatingCharm = 2;

int MultiplierOf(const SuitorLooks& looks, int charm_equipped, int charisma);

/// How she takes a topic, by her opinion of it and how the suitor speaks of it.
enum class Reaction { None, Shrug, Pleased, Displeased };
struct TopicAnswer {
    Reaction Kind = Reaction::None;
    /// The fixed line; a pleased answer takes hers for her level instead.
    std::string_view Line;
};
TopicAnswer AnswerTopic(int opinion, bool negative);

bool ComplimentPleases(int compliment);

}  // namespace zv
