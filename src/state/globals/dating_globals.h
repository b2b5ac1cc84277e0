#pragma once

#include "state/globals/stored.h"

namespace zv {

#define ZV_DATING_KEYS(VALUE, EACH)   \
    VALUE(float, Affection)           \
    VALUE(float, AffectionLevel)      \
    EACH(int, bool, ComplimentGiven)  \
    EACH(int, bool, SuitorCheck)      \
    VALUE(int, SuitorProgress)        \
    EACH(int, int, SuitorTrait)       \
    EACH(int, bool, TopicDiscussed)   \
    EACH(int, int, TraitDemonstrated) \
    VALUE(int, RivalSabotaged)

/// The rival's affection for the suitor reaches this at most.
inline constexpr float kFullAffection = 100;
/// The suitor's trait that tutoring raises and a date shows off.
inline constexpr int kWisdomTrait = 2;

/// The suitor's courtship of the rival. SuitorProgress: 0 not begun, 1 set on her, 2 a couple.
struct DatingGlobals {
    ZV_GLOBALS(ZV_DATING_KEYS)
};

}  // namespace zv
