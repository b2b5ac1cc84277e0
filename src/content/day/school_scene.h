/*
 * Declares the one call that assembles the whole school scene.
 */
#pragma once

#include "engine/scene/fwd.h"

namespace zv {

void BuildSchoolScene(Scene& scene);

}  // namespace zv
