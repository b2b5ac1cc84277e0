#pragma once

#include "engine/navigation/fwd.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// Paces the guide to her classroom: it runs on while she keeps up, and waits for her a few metres ahead.
class GuideScript : public Behaviour {
public:
    WIRED(Mover, Pathfinding);
    /// Whom it leads.
    WIRED(Node, Follower);
    /// Its speed with her at its heels, and the distances at which it slows and stops.
    float Speed = 6, SlowFrom = 2.5f, WaitAt = 5;

    void Step() override;
};

}  // namespace zv
