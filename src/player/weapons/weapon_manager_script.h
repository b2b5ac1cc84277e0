#pragma once

#include "engine/core/diagnostics.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// Knows every weapon at school.
class WeaponManagerScript : public Behaviour {
public:
    void UpdateLabels() { Pending("WeaponManagerScript::UpdateLabels"); }
};

}  // namespace zv
