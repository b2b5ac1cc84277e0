#pragma once

#include "engine/scene/behaviour.h"

namespace zv {

/// Leaves the prints of one bloody sole.
class FootprintSpawnerScript : public Behaviour {
public:
    int Bloodiness = 0;
};

}  // namespace zv
