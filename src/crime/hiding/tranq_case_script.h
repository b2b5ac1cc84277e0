#pragma once

#include "engine/scene/behaviour.h"

namespace zv {

/// The instrument case in which a sleeping victim waits for the night.
class TranqCaseScript : public Behaviour {
public:
    bool Occupied = false, Open = false;
    int VictimID = 0;
};

}  // namespace zv
