#pragma once

#include <memory>
#include <vector>

#include "engine/physics/bullet_world.h"
#include "engine/physics/fwd.h"

namespace zv {

class ColliderSet;

/// The Bullet side of a rigid body while it is simulated.
class Body {
public:
    Body(Rigidbody& owner, BulletWorld& world, ColliderSet& colliders);
    ~Body();

    /// The body that this one is jointed to, if any.
    Body* Parent = nullptr;
    /// Set for a step in which a spring drags it, to let it slip round corners.
    bool Dragged = false;

    Rigidbody& Owner() const { return owner_; }
    btRigidBody& Bullet() { return bullet_; }
    Vec3 CenterOfMass() const;
    /// A point of the node in the Bullet body's space, whose origin is the centre of mass.
    btVector3 FromNodeSpace(Vec3 point) const;
    Body& Root() { return Parent ? Parent->Root() : *this; }
    Bounds Reach(float seconds) const;

    /// Makes it part of a ragdoll.
    void MarkJointed() { participant_.PassesCharacters = true; }
    /// True when its colliders have changed, and it has to be made anew.
    bool IsOutdated() const;

    /// Takes in what the game did since the last step: teleports, forces, settings.
    void Read(float seconds);
    /// Undoes the end of a step that took the centre of mass through a wall or a floor.
    void StopAtSurfaces(Physics& physics);
    void Teleport(Vec3 center_of_mass, const btVector3& velocity);
    void Write();
    /// Notes the node's pose once all bodies are written, to tell later if anything else has moved it.
    void NotePose();

private:
    btRigidBody::btRigidBodyConstructionInfo Build(ColliderSet& colliders);
    void ReadSettings();

    Rigidbody& owner_;
    BulletWorld& world_;
    Participant participant_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    btCompoundShape compound_{false};
    /// From the node to the centre of mass, in the node's axes but at world scale.
    Vec3 offset_{0};
    Vec3 scale_{1};
    btRigidBody bullet_;
    Vec3 step_start_{0};
    Vec3 noted_position_{0};
    Quat noted_rotation_{1, 0, 0, 0};
};

}  // namespace zv
