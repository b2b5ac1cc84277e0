#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/physics/fwd.h"
#include "engine/scene/behaviour.h"

namespace zv {

class BloodPoolScript;

/// Ground that takes no blood: soil and stairs.
struct BloodlessGround {
    std::vector<Bounds> Areas;

    bool Contains(const Vec3& point) const;
};

/// The source of a corpse's blood. A still body leaves one pool, a dragged one a trail.
class BloodPoolSpawnerScript : public Behaviour {
public:
    Ref<Node> BloodPool, BloodParent, Hips, LastBloodPool;
    Ref<Collider> MyCollider;
    BloodlessGround Bloodless;
    int PoolsSpawned = 0, NearbyBlood = 0;
    /// Of the floor under it.
    float Height = 0;
    /// Until the next pool may form.
    float Timer = 0;

    /// One pool, a metre ahead of that node.
    void SpawnPool(const Node& location);
    /// Its node may never have been shown.
    void SpawnBigPool();

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void SetHeight();
    void Bleed();
};

}  // namespace zv
