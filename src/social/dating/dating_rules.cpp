/*
 * Judges a date's answers and scores from the arguments alone, keeping no state, so applying the
 * result to affection or the screen is left to the caller.
 */
#include "social/dating/dating_rules.h"

#include <algorithm>

namespace zv {
namespace {

constexpr float kQuarter = kFullAffection / 4;
constexpr int kMostMultiplier = 5;
constexpr int kPleasingCompliments[] = {1, 4, 5, 8, 9};

// The values match the int that AnswerTopic receives; a number outside 0 to 2 gives
// Reaction::None.
enum Opinion { kNoOpinion, kDislikes, kLikes };

}  // namespace

int AffectionLevelOf(float affection) {
    if (affection == 0) return 0;
    for (int level = 1; level <= 4; ++level) {
        // A boundary belongs to the level above: exactly one quarter gives 2.
        if (affection < kQuarter * level) return level;
    }
    return 5;
}

int MultiplierOf(const SuitorLooks& looks, int charm_equipped, int charisma) {
    int multiplier = kMostMultiplier;
    // Each missing look costs one, so looks alone leave 1 to 5. Charm and charisma can pass that:
    // 5 - 1 + 1 + 2 = 7.
    for (const bool worn : {looks.Eyewear, looks.Accessory, looks.Hair, looks.HairColor}) multiplier -= !worn;
    if (charm_equipped == kDatingCharm) ++multiplier;
    if (charisma > 0) multiplier += charisma;
    return multiplier;
}

TopicAnswer AnswerTopic(int opinion, bool negative) {
    switch (opinion) {
        case kNoOpinion:
            return {Reaction::Shrug, negative ? "Um...okay." : "Um...all right."};
        case kDislikes:
            return negative ? TopicAnswer{Reaction::Pleased}
                            : TopicAnswer{Reaction::Displeased, "To be honest with you, I strongly disagree..."};
        case kLikes:
            return negative ? TopicAnswer{Reaction::Displeased, "Hey! Just so you know, I take offense to that..."}
                            : TopicAnswer{Reaction::Pleased};
        default:
            return {};
    }
}

bool ComplimentPleases(int compliment) {
    return std::ranges::find(kPleasingCompliments, compliment) != std::end(kPleasingCompliments);
}

}  // namespace zv
