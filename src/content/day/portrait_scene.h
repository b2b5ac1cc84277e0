#pragma once

#include "engine/scene/fwd.h"

namespace zv {

/// The studio that photographs every row of the student table into Portraits/. The build runs it for the portraits
/// that ship; a player who has edited the table can run it again.
void BuildPortraitScene(Scene& scene);

}  // namespace zv
