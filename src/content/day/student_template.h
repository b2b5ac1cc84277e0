#pragma once

#include "engine/scene/fwd.h"

namespace zv {

/// The figure that every girl, or every boy, at school is a copy of.
Node& BuildStudentTemplate(Scene& scene, bool male);

}  // namespace zv
