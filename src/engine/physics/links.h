#pragma once

#include <memory>
#include <vector>

#include "engine/physics/bullet_world.h"
#include "engine/physics/fwd.h"

namespace zv {

class Body;

/// A character joint at work between two simulated bodies.
class JointLink {
public:
    JointLink(const CharacterJoint& joint, Body& child, Body& parent, Body* tethered, BulletWorld& world);
    ~JointLink();

    static Rigidbody* ParentOf(const CharacterJoint& joint);
    static Rigidbody* TetheredOf(const CharacterJoint& joint);
    bool Holds(const Body& body) const { return &body == &child_ || &body == &parent_ || &body == tethered_; }

    /// Brings back a limb that has been torn loose or has ended up on the far side of a wall.
    void Mend(Physics& physics);

private:
    void AddTether(const CharacterJoint& joint);

    Body& child_;
    Body& parent_;
    Body* tethered_;
    BulletWorld& world_;
    btVector3 in_child_;
    btVector3 in_parent_;
    std::unique_ptr<btTypedConstraint> constraint_;
    std::unique_ptr<btGeneric6DofConstraint> tether_;
};

/// A spring joint, with the way that its node has come.
class SpringLink {
public:
    SpringLink(SpringJoint& joint, BulletWorld& world) : joint_(joint), world_(world) {}
    ~SpringLink() { Release(); }

    const SpringJoint& Joint() const { return joint_; }
    bool Holds(const Body& body) const { return &body == held_; }

    /// Sets the pull for the coming step on `body`, one of `bodies`.
    void Pull(Body& body, const std::vector<std::unique_ptr<Body>>& bodies, Physics& physics, float seconds);
    void Release();

private:
    void ExtendTrail(Vec3 goal);
    Vec3 Aim(Vec3 anchor, Vec3 goal, Physics& physics) const;

    SpringJoint& joint_;
    BulletWorld& world_;
    const Body* held_ = nullptr;
    std::unique_ptr<btPoint2PointConstraint> constraint_;
    std::vector<Vec3> trail_;
    float snagged_seconds_ = 0;
};

}  // namespace zv
