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
    bool LeftNote = false;
    bool RivalWaiting = false;

    void CoupleCheck() { Pending("LoveManagerScript::CoupleCheck"); }
};

}  // namespace zv
