#pragma once

#include "engine/scene/fwd.h"

namespace zv {

/// The template of the pack of cigarettes that the broker delivers for the smoking scheme.
Node& NewCigarettes(Scene& scene);

}  // namespace zv
