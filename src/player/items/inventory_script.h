#pragma once

#include "engine/scene/behaviour.h"

namespace zv {

/// The small things in her bag.
class InventoryScript : public Behaviour {
public:
    bool Headset = false, RivalPhone = false;
};

}  // namespace zv
