#pragma once

#include "engine/core/diagnostics.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// A bin that can hide a weapon.
class TrashCanScript : public Behaviour {
public:
    void UpdatePrompt() { Pending("TrashCanScript::UpdatePrompt"); }
};

}  // namespace zv
