#pragma once

#include "state/globals/stored.h"

namespace zv {

#define ZV_MISSION_MODE_KEYS(VALUE, EACH) \
    EACH(int, int, MissionCondition)      \
    VALUE(int, MissionDifficulty)         \
    VALUE(bool, MissionMode)              \
    VALUE(int, MissionRequiredClothing)   \
    VALUE(int, MissionRequiredDisposal)   \
    VALUE(int, MissionRequiredWeapon)     \
    VALUE(int, MissionTarget)             \
    VALUE(std::string, MissionTargetName) \
    VALUE(int, NemesisDifficulty)

/// The mission being played. Its conditions fill the slots from 2 up to the difficulty.
struct MissionModeGlobals {
    ZV_GLOBALS(ZV_MISSION_MODE_KEYS)
};

}  // namespace zv
