#pragma once

#include "engine/scene/fwd.h"

namespace zv {

/// A page of the interface kit, for judging its look.
void BuildInterfaceSampleScene(Scene& scene);

}  // namespace zv
