#pragma once

#include "engine/scene/behaviour.h"

namespace zv {

/// Something that she can carry.
class PickUpScript : public Behaviour {
public:
    int Food = 0;
    bool Suspicious = false;
};

}  // namespace zv
