/*
 * Keeps three flags in the store, each as 1 or 0 under its own name.
 */
#pragma once

#include "state/globals/stored.h"

namespace zv {

#define ZV_GAME_KEYS(VALUE, EACH) \
    VALUE(bool, LoveSick)         \
    VALUE(bool, MasksBanned)      \
    VALUE(bool, Paranormal)

/// Game-wide modes.
struct GameGlobals {
    ZV_GLOBALS(ZV_GAME_KEYS)
};

}  // namespace zv
