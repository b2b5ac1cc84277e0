/*
 * Stores two flags, as 1 or 0, which a save file carries in its last record.
 */
#pragma once

#include "state/globals/stored.h"

namespace zv {

#define ZV_ZELVANIA_KEYS(VALUE, EACH) \
    VALUE(bool, DraculaDefeated)      \
    VALUE(bool, VovireEasterEgg)

/// The castle minigame.
struct ZelvaniaGlobals {
    ZV_GLOBALS(ZV_ZELVANIA_KEYS)
};

}  // namespace zv
