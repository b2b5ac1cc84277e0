#pragma once

#include "engine/core/array.h"
#include "engine/core/diagnostics.h"
#include "engine/scene/behaviour.h"
#include "school/fwd.h"

namespace zv {

/// The school's romances.
class LoveManagerScript : public Behaviour {
public:
    Ref<StudentScript> Suitor;
    Array<Ref<Node>> Targets;
    /// The rival, while she follows.
    Ref<StudentScript> Follower;
    int SuitorProgress = 0;
    bool Courted = false;
    bool LeftNote = false;
    bool RivalWaiting = false;

    void CoupleCheck() { Pending("LoveManagerScript::CoupleCheck"); }
};

}  // namespace zv
