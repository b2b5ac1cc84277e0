#pragma once

#include "state/enums.h"
#include "state/globals/stored.h"

namespace zv {

#define ZV_CLUB_KEYS(VALUE, EACH)    \
    VALUE(ClubType, Club)            \
    EACH(ClubType, bool, ClubClosed) \
    EACH(ClubType, bool, ClubKicked) \
    EACH(ClubType, bool, QuitClub)

/// The protagonist's club, and the clubs that closed, threw her out, or that she quit.
struct ClubGlobals {
    ZV_GLOBALS(ZV_CLUB_KEYS)
};

}  // namespace zv
