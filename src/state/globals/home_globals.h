#pragma once

#include "state/globals/stored.h"

namespace zv {

#define ZV_HOME_KEYS(VALUE, EACH) \
    VALUE(bool, LateForSchool)    \
    VALUE(bool, Night)            \
    VALUE(bool, StartInBasement)

/// How the home scene opens, and whether she leaves it late.
struct HomeGlobals {
    ZV_GLOBALS(ZV_HOME_KEYS)
};

}  // namespace zv
