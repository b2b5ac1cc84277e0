#pragma once

#include "state/globals/stored.h"

namespace zv {

#define ZV_RAVOZA_KEYS(VALUE, EACH)     \
    VALUE(bool, CustomRavoza)           \
    VALUE(std::string, RavozaEyeColor)  \
    VALUE(int, RavozaEyeWear)           \
    VALUE(int, RavozaFacialHair)        \
    VALUE(std::string, RavozaHairColor) \
    VALUE(int, RavozaHairStyle)         \
    VALUE(int, RavozaSkinColor)

/// Ravoza's looks as chosen for a new game. Colours go by name.
struct RavozaGlobals {
    ZV_GLOBALS(ZV_RAVOZA_KEYS)
};

}  // namespace zv
