#pragma once

#include "state/globals/stored.h"

namespace zv {

#define ZV_SCHEME_KEYS(VALUE, EACH)     \
    VALUE(int, CurrentScheme)           \
    VALUE(bool, DarkSecret)             \
    EACH(int, int, SchemePreviousStage) \
    EACH(int, int, SchemeStage)         \
    EACH(int, bool, SchemeStatus)       \
    EACH(int, bool, SchemeUnlocked)     \
    EACH(int, bool, ServicePurchased)

/// The information broker's schemes and services. A stage is 0 until bought, counts up from 1, and is 100 when over.
struct SchemeGlobals {
    ZV_GLOBALS(ZV_SCHEME_KEYS)
};

inline constexpr int kSchemeOver = 100;

}  // namespace zv
