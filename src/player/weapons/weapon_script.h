#pragma once

#include "engine/scene/behaviour.h"

namespace zv {

/// A weapon that she can take up.
class WeaponScript : public Behaviour {
public:
    int WeaponID = 0;
    bool Concealable = false;
    bool Suspicious = false;
};

}  // namespace zv
