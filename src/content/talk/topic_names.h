#pragma once

#include <string_view>

namespace zv {

/// The conversation topics by number from 1, as their icons name them.
inline constexpr std::string_view kTopicNames[] = {
    "Cooking",   "Drama", "The Occult", "Art",     "Music",   "Martial Arts", "Photography", "Science", "Sports",
    "Gardening", "Games", "Films",      "Fashion", "Sweets",  "Gossip",       "Friendship",  "Travel",  "Books",
    "School",    "Cats",  "The Stars",  "Family",  "Secrets", "The Sea",      "Money",
};

}  // namespace zv
