#pragma once

#include "engine/scene/node.h"

namespace zv {

/// Builds the person who shows a clip on `figure`.
void BuildModel(Node& figure, bool girl);

}  // namespace zv
