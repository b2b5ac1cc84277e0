#pragma once

#include "engine/navigation/fwd.h"
#include "engine/physics/fwd.h"
#include "engine/scene/behaviour.h"
#include "school/fwd.h"

namespace zv {

/// Shuts the school gates while lessons are on.
class GateScript : public Behaviour {
public:
    WIRED(ClockScript, Clock);
    WIRED(Collider, EmergencyDoor);
    WIRED(NavBarrier, Barrier);
    WIRED(Node, RightGate);
    WIRED(Node, LeftGate);
    bool Closed = false;

    void Update() override;
};

}  // namespace zv
