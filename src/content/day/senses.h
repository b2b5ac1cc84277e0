#pragma once

#include "engine/scene/fwd.h"

namespace zv {

/// A new template of an alarm disc, for whatever makes a noise.
Node& NewAlarmDisc(Scene& scene);

}  // namespace zv
