#pragma once

#include "state/globals/stored.h"

namespace zv {

#define ZV_COLLECTIBLE_KEYS(VALUE, EACH)   \
    EACH(int, bool, BasementTapeCollected) \
    EACH(int, bool, BasementTapeListened)  \
    EACH(int, bool, MangaCollected)        \
    EACH(int, bool, TapeCollected)         \
    EACH(int, bool, TapeListened)

/// Tapes and manga found and played, by collectible id.
struct CollectibleGlobals {
    ZV_GLOBALS(ZV_COLLECTIBLE_KEYS)
};

}  // namespace zv
