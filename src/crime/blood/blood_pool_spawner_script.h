#pragma once

#include "engine/core/diagnostics.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// The source of a corpse's blood.
class BloodPoolSpawnerScript : public Behaviour {
public:
    int NearbyBlood = 0;
    /// Until the next pool may form.
    float Timer = 0;

    /// One pool, a metre ahead of that node.
    void SpawnPool(const Node& /*location*/) { Pending("BloodPoolSpawnerScript::SpawnPool"); }
    /// Its node may never have been shown.
    void SpawnBigPool() { Pending("BloodPoolSpawnerScript::SpawnBigPool"); }
};

}  // namespace zv
