#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/shape.h"

namespace zv {

struct Proxy;

/// What a Bullet object stands for; it is the object's user pointer.
struct Participant {
    std::vector<Proxy*> Solids;
    /// Ragdolls lie still under people's feet instead of being kicked about.
    bool PassesCharacters = false;

    static const Participant& Of(const btCollisionObject& object) {
        return *static_cast<const Participant*>(object.getUserPointer());
    }
};

/// A Bullet shape of the same size, about its own origin. A mesh that is to move becomes its hull.
std::unique_ptr<btCollisionShape> MakeBulletShape(const Shape& shape, bool moving);

/// Bullet's world and its parts, obeying the colliders' layers and ignored pairs.
class BulletWorld {
public:
    BulletWorld();

    btDiscreteDynamicsWorld* operator->() { return &world_; }

private:
    class Dispatcher : public btCollisionDispatcher {
    public:
        using btCollisionDispatcher::btCollisionDispatcher;
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    };

    btDefaultCollisionConfiguration configuration_;
    Dispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
};

}  // namespace zv
