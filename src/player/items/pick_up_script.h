#pragma once

#include "engine/core/diagnostics.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// Something that she can carry.
class PickUpScript : public Behaviour {
public:
    int Food = 0;
    bool Suspicious = false;
    bool Evidence = false;

    void Drop() { Pending("PickUpScript::Drop"); }
};

}  // namespace zv
