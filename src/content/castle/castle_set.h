#pragma once

#include "engine/scene/fwd.h"
#include "modes/castle/fwd.h"

namespace zv {

/// The castle's floors, walls and backdrops along the plane z 0, by the spots of `castle_level.h`.
void AddCastleSet(Scene& scene);

/// The iron grille that shuts the arena behind her, on `node`, with its collider.
void AddPortcullis(Node& node);

/// The heroine on the object "ZelmontChan", tagged "Player", at the start.
ZelvaniaZelmontScript& AddHeroine(Scene& scene);

}  // namespace zv
