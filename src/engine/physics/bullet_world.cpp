/*
 * Builds Bullet's counterparts of the engine's shapes, sets up the world that steps them and
 * filters the pairs that may touch. In a step the broadphase offers overlapping pairs to the
 * dispatcher, which asks the solids of both participants whether they meet. Objects put in this
 * world therefore need a participant as their user pointer beforehand.
 */
#include "engine/physics/bullet_world.h"

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider_set.h"
#include "engine/physics/triangle_mesh.h"

namespace zv {
namespace {

constexpr int kSolverIterations = 16;
constexpr int kPooledContacts = 512;
constexpr btScalar kEdgeRounding = 0.01;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
    return info;
}

std::unique_ptr<btCollisionShape> Rounded(std::unique_ptr<btCollisionShape> shape) {
    // Bullet gives thin boxes less by itself: a least half size of 0.05 comes with a margin of
    // 0.005, which the minimum keeps.
    shape->setMargin(std::min(shape->getMargin(), kEdgeRounding));
    return shape;
}

}  // namespace

std::unique_ptr<btCollisionShape> MakeBulletShape(const Shape& shape, bool moving) {
    const btVector3 half = ToBullet(shape.Half);
    switch (shape.Type) {
        case Shape::Kind::Box:
            return Rounded(std::make_unique<btBoxShape>(half));
        case Shape::Kind::Cylinder:
            return Rounded(std::make_unique<btCylinderShape>(half));
        case Shape::Kind::Capsule:
            if (half.y() == 0) return std::make_unique<btSphereShape>(half.x());
            // Bullet counts the height between the cap centres: half sizes of 0.2 and 0.6 give
            // 1.2, or 1.6 from tip to tip.
            return std::make_unique<btCapsuleShape>(half.x(), 2 * half.y());
        case Shape::Kind::Mesh:
            break;
    }
    // For a mesh `half` is its scale. The wrapper only refers to the mesh's own Bullet shape, so
    // the mesh has to outlive it.
    if (!moving) return std::make_unique<btScaledBvhTriangleMeshShape>(shape.Mesh->BulletShape(), half);
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vec3& vertex : shape.Mesh->Vertices()) hull->addPoint(ToBullet(vertex) * half, false);
    hull->recalcLocalAabb();
    return Rounded(std::move(hull));
}

BulletWorld::BulletWorld()
    : configuration_(SmallPools()),
      dispatcher_(&configuration_),
      world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
    // Only awake objects get new bounding boxes in a step; one moved while asleep needs its own
    // update.
    world_.setForceUpdateAllAabbs(false);
    btContactSolverInfo& solver = world_.getSolverInfo();
    solver.m_numIterations = kSolverIterations;
    // Overlaps are always undone without adding speed, so what starts inside something is not shot out of it.
    solver.m_splitImpulsePenetrationThreshold = 0;
}

bool BulletWorld::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    if (!btCollisionDispatcher::needsCollision(a, b)) return false;
    const Participant& first = Participant::Of(*a);
    const Participant& second = Participant::Of(*b);
    for (const Proxy* one : first.Solids) {
        for (const Proxy* other : second.Solids) {
            // One refused pair settles it for both objects: with two solids against three, a
            // single no among the six stops all contact.
            if ((one->Character && second.PassesCharacters) || (other->Character && first.PassesCharacters) ||
                !one->Set->Meet(*one, *other)) {
                return false;
            }
        }
    }
    return !first.Solids.empty() && !second.Solids.empty();
}

}  // namespace zv
