#pragma once

#include "state/globals/stored.h"

namespace zv {

#define ZV_APPLICATION_KEYS(VALUE, EACH) VALUE(float, VersionNumber)

/// The version of the game that wrote the store.
struct ApplicationGlobals {
    ZV_GLOBALS(ZV_APPLICATION_KEYS)
};

}  // namespace zv
