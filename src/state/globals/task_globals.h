#pragma once

#include "state/globals/stored.h"

namespace zv {

#define ZV_TASK_KEYS(VALUE, EACH) \
    EACH(int, bool, KittenPhoto)  \
    EACH(int, int, TaskStatus)

/// Tasks by the id of the student who gives them: 0 not accepted, 1 accepted, 2 goal reached, 3 handed in.
struct TaskGlobals {
    ZV_GLOBALS(ZV_TASK_KEYS)
};

}  // namespace zv
