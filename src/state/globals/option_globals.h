#pragma once

#include "state/globals/stored.h"

namespace zv {

#define ZV_OPTION_KEYS(VALUE, EACH)   \
    VALUE(bool, DisableBloom)         \
    VALUE(bool, DisableFarAnimations) \
    VALUE(bool, DisableOutlines)      \
    VALUE(bool, DisablePostAliasing)  \
    VALUE(bool, DisableShadows)       \
    VALUE(int, DrawDistance)          \
    VALUE(int, DrawDistanceLimit)     \
    VALUE(bool, Fog)                  \
    VALUE(int, FPSIndex)              \
    VALUE(bool, HighPopulation)       \
    VALUE(int, LowDetailStudents)     \
    VALUE(int, ParticleCount)

/// Graphics and population options. They share the store with the progress, and are erased with it.
struct OptionGlobals {
    ZV_GLOBALS(ZV_OPTION_KEYS)
};

}  // namespace zv
