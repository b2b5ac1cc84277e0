#pragma once

#include "engine/scene/fwd.h"

namespace zv {

/// A three-floor building of furnished rooms behind a lawn with trees, and skinned stand-ins spread through both:
/// about as much to draw as a busy school. The building's front is at z 0 and the lawn at negative z.
void BuildStageSet(Scene& scene, int figures);

}  // namespace zv
