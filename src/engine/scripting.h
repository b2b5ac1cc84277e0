#pragma once

// What nearly every behaviour's source file needs.

#include "engine/core/array.h"
#include "engine/core/color.h"
#include "engine/core/diagnostics.h"
#include "engine/core/easing.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
