#pragma once

#include "engine/core/array.h"
#include "engine/core/diagnostics.h"
#include "engine/scene/behaviour.h"
#include "school/fwd.h"

namespace zv {

/// A club's booth, where its members change into its attire.
class ChangingBoothScript : public Behaviour {
public:
    Ref<StudentScript> Student;
    Array<Ref<Node>> WaitSpots;
    bool Occupied = false;

    void CheckZelvireClub() { Pending("ChangingBoothScript::CheckZelvireClub"); }
};

}  // namespace zv
