#pragma once

#include "engine/core/diagnostics.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// The menu of her pockets.
class WeaponMenuScript : public Behaviour {
public:
    void UpdateSprites() { Pending("WeaponMenuScript::UpdateSprites"); }
};

}  // namespace zv
