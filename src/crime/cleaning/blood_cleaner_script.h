#pragma once

#include "engine/navigation/fwd.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// The cleaning robot, which works by itself once it is put down.
class BloodCleanerScript : public Behaviour {
public:
    WIRED(Mover, Pathfinding);
};

}  // namespace zv
