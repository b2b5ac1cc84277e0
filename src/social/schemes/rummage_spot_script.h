#pragma once

#include "engine/core/diagnostics.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// A place that she can search.
class RummageSpotScript : public Behaviour {
public:
    WIRED(Node, Target);

    void GetReward() { Pending("RummageSpotScript::GetReward"); }
};

}  // namespace zv
