/*
 * Declares the one function that fills a scene with her home.
 */
#pragma once

#include "engine/scene/fwd.h"

namespace zv {

void BuildHomeScene(Scene& scene);

}  // namespace zv
