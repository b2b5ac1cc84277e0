#pragma once

#include "engine/core/array.h"
#include "engine/core/diagnostics.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// A weapon that she can take up.
class WeaponScript : public Behaviour {
public:
    int WeaponID = 0;
    bool Concealable = false;
    bool Suspicious = false;
    bool Evidence = false;
    int AnimID = 0;
    Array<bool> Victims;
    Ref<Projector> Blood;

    void Drop() { Pending("WeaponScript::Drop"); }
};

}  // namespace zv
