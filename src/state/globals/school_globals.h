#pragma once

#include "state/globals/stored.h"

namespace zv {

#define ZV_SCHOOL_KEYS(VALUE, EACH)      \
    EACH(int, bool, DemonActive)         \
    EACH(int, bool, GardenGraveOccupied) \
    VALUE(int, KidnapVictim)             \
    VALUE(int, Population)               \
    VALUE(bool, RoofFence)               \
    VALUE(float, SchoolAtmosphere)       \
    VALUE(bool, SchoolAtmosphereSet)     \
    VALUE(bool, SCP)

/// The school as a whole. The atmosphere runs from 1 (normal) down to 0; a KidnapVictim of 0 is nobody.
struct SchoolGlobals {
    ZV_GLOBALS(ZV_SCHOOL_KEYS)
};

}  // namespace zv
