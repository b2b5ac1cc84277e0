#pragma once

#include <cstdint>
#include <map>

#include "engine/physics/bullet_world.h"

namespace zv {

class ColliderSet;

/// Immovable copies, in Bullet's world, of the solids that simulated bodies are close to.
class StandIns {
public:
    StandIns(BulletWorld& world, ColliderSet& colliders) : world_(world), colliders_(colliders) {}
    ~StandIns();

    /// Follows the originals. True if any has moved or gone, so that what rests on it must wake.
    bool Follow();
    /// Has stand-ins ready for all that is in `reach`.
    void Cover(const Bounds& reach);
    /// Drops those that no `Cover` has asked for since the last call.
    void DropUnused();

private:
    struct StandIn {
        Participant Original;
        Shape Volume;
        std::unique_ptr<btCollisionShape> BulletShape;
        btCollisionObject Object;
        bool Used = true;
    };

    template <class Test>
    bool DropIf(Test test);

    BulletWorld& world_;
    ColliderSet& colliders_;
    std::map<std::uint64_t, StandIn> by_serial_;
};

}  // namespace zv
