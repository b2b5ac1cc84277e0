#pragma once

#include "state/globals/stored.h"

namespace zv {

#define ZV_SAVE_FILE_KEYS(VALUE, EACH) VALUE(int, CurrentSaveFile)

/// The slot last chosen on the title's save-slot panel.
struct SaveFileGlobals {
    ZV_GLOBALS(ZV_SAVE_FILE_KEYS)
};

}  // namespace zv
