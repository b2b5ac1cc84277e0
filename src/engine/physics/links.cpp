/*
 * Turns joint components into Bullet constraints and keeps them from coming apart or catching on
 * walls. A JointLink holds a child to its parent for as long as the link lives, and Mend puts the
 * child back after a step that stretched the joint too far. A SpringLink outlasts the bodies it
 * holds: each Pull takes hold if need be, extends a trail of crumbs behind whoever drags, aims
 * along it and sets the strength for the coming substeps.
 */
#include "engine/physics/links.h"

#include <ranges>

#include "engine/physics/body.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

constexpr btScalar kLimitBias = 0.1;
constexpr btScalar kTetherBias = 0.03;
constexpr float kWidestJointGap = 0.15f;
constexpr float kWallGap = 0.04f;

constexpr float kCrumbSpacing = 0.3f;
constexpr size_t kMostCrumbs = 16;
/// A node that gets further than this in one step has been put there, and left no way to follow.
constexpr float kLongestCrumbGap = 1;
/// The spring is never stretched further than this, which limits how fast it pulls.
constexpr float kLongestLead = 0.6f;
constexpr btScalar kPullRate = 12;
/// The strongest pull, as an acceleration of all that hangs on the spring.
constexpr btScalar kStrongestPull = 35;
constexpr float kSnagDistance = 1.8f;
constexpr float kSnagSeconds = 0.7f;
constexpr float kLostDistance = 8;

/// `to`, or the last clear place on the way to it.
Vec3 ClearOfWalls(Physics& physics, Vec3 from, Vec3 to) {
    const auto wall = physics.LinecastStructure(from, to);
    // Stopping short of the wall keeps the next line drawn from this point from starting on its
    // surface.
    return wall ? MoveTowards(wall->Point, from, kWallGap) : to;
}

}  // namespace

JointLink::JointLink(const CharacterJoint& joint, Body& child, Body& parent, Body* tethered, BulletWorld& world)
    : child_(child), parent_(parent), tethered_(tethered), world_(world) {
    in_child_ = child.FromNodeSpace(kZero);
    in_parent_ = parent.FromNodeSpace(parent.Owner().GetNode().InverseTransformPoint(joint.GetNode().Position()));
    const btTransform own_frame(ToBullet(joint.own_frame_), in_child_);
    const btTransform parent_frame(ToBullet(joint.parent_frame_), in_parent_);

    const JointLimits& limits = joint.limits_;
    // The parent's frame already points to the middle of the range, so half the total serves both
    // ways: 60 forward and 20 back give 40 degrees each way.
    const btScalar bend = btRadians(limits.Forward + limits.Back) / 2;
    if (limits.Sideways == 0) {
        auto hinge = std::make_unique<btHingeConstraint>(parent.Bullet(), child.Bullet(), parent_frame, own_frame);
        hinge->setLimit(-bend, bend, 1, kLimitBias);
        constraint_ = std::move(hinge);
    } else {
        auto cone = std::make_unique<btConeTwistConstraint>(parent.Bullet(), child.Bullet(), parent_frame, own_frame);
        // Bullet takes the swing about z first, then the swing about y, then the twist about x,
        // which matches the axes set up by Attach.
        cone->setLimit(bend, btRadians(limits.Sideways), btRadians(limits.Twist), 1, kLimitBias);
        constraint_ = std::move(cone);
    }
    // The flag turns off collisions between the two bodies, which may overlap at the joint.
    world_->addConstraint(constraint_.get(), true);
    // Marks the child as linked, so that it is not joined a second time, and ties it to the root
    // of its figure.
    child.Parent = &parent;
    child.MarkJointed();
    parent.MarkJointed();
    if (tethered) AddTether(joint);
}

void JointLink::AddTether(const CharacterJoint& joint) {
    const btTransform own(btQuaternion::getIdentity(), child_.FromNodeSpace(joint.tether_in_own_));
    const btTransform other(btQuaternion::getIdentity(), tethered_->FromNodeSpace(joint.tether_in_other_));
    tether_ = std::make_unique<btGeneric6DofConstraint>(child_.Bullet(), tethered_->Bullet(), own, other, true);
    // The limit holds for each axis on its own, so a play of 0.1 allows about 0.17 towards a
    // corner. Rotation stays free, as Bullet's default angular limits leave it.
    const btVector3 play = ToBullet(Vec3(joint.tether_play_));
    tether_->setLinearLowerLimit(-play);
    tether_->setLinearUpperLimit(play);
    for (int axis = 0; axis < 3; ++axis) tether_->setParam(BT_CONSTRAINT_STOP_ERP, kTetherBias, axis);
    world_->addConstraint(tether_.get());
}

JointLink::~JointLink() {
    // The world holds bare pointers to the constraints, so they must leave it before they are
    // freed.
    world_->removeConstraint(constraint_.get());
    if (tether_) world_->removeConstraint(tether_.get());
    child_.Parent = nullptr;
}

Rigidbody* JointLink::TetheredOf(const CharacterJoint& joint) {
    return joint.tethered_.Get();
}

Rigidbody* JointLink::ParentOf(const CharacterJoint& joint) {
    return joint.parent_.Get();
}

void JointLink::Mend(Physics& physics) {
    if (!child_.Bullet().isActive()) return;
    const Vec3 socket = FromBullet(parent_.Bullet().getWorldTransform() * in_parent_);
    const Vec3 gap = socket - FromBullet(child_.Bullet().getWorldTransform() * in_child_);
    const Vec3 center = child_.CenterOfMass();
    // Closes just the part of the gap beyond kWidestJointGap: a gap of 0.5 moves the child by
    // 0.35, while one of 0.1 does not move it.
    const Vec3 attached = center + gap - MoveTowards(Vec3(0), gap, kWidestJointGap);
    // The path is checked from the parent's centre to the socket and on to the child, so a child
    // that slipped behind a wall comes back to the parent's side even if its gap is small.
    const Vec3 start = ClearOfWalls(physics, parent_.CenterOfMass(), socket);
    const Vec3 mended = ClearOfWalls(physics, start, attached);
    if (Distance(mended, center) > 1e-4f) child_.Teleport(mended, parent_.Bullet().getLinearVelocity());
}

void SpringLink::Release() {
    if (constraint_) world_->removeConstraint(constraint_.get());
    constraint_.reset();
    held_ = nullptr;
    trail_.clear();
    snagged_seconds_ = 0;
}

void SpringLink::ExtendTrail(Vec3 goal) {
    // Whoever drags walks through the middle of a doorway, while the hand that pulls may swing through the frame.
    Vec3 crumb = goal;
    if (const auto carrier = joint_.GetNode().GetInParent<CharacterController>()) crumb = carrier->WorldShape().Center;
    // An empty trail counts as an unlimited gap, so the first crumb is always laid. Pull relies on
    // the trail not being empty after this call.
    const float gap = trail_.empty() ? kUnlimited : Distance(trail_.back(), crumb);
    if (gap < kCrumbSpacing) return;
    if (gap > kLongestCrumbGap) trail_.clear();
    if (trail_.size() == kMostCrumbs) trail_.erase(trail_.begin());
    trail_.push_back(crumb);
}

Vec3 SpringLink::Aim(Vec3 anchor, Vec3 goal, Physics& physics) const {
    if (!physics.LinecastStructure(anchor, goal)) return MoveTowards(goal, anchor, joint_.Slack);
    // Newest first, so the body heads for the furthest point along the way that it can reach in a
    // straight line. If no crumb is in view, it is pulled straight at the goal.
    for (const Vec3& crumb : std::views::reverse(trail_)) {
        if (!physics.LinecastStructure(anchor, crumb)) return crumb;
    }
    return goal;
}

void SpringLink::Pull(Body& body, const std::vector<std::unique_ptr<Body>>& bodies, Physics& physics, float seconds) {
    btRigidBody& bullet = body.Bullet();
    const btVector3 grip = body.FromNodeSpace(joint_.ConnectedAnchor);
    if (!Holds(body)) {
        Release();
        held_ = &body;
        constraint_ = std::make_unique<btPoint2PointConstraint>(bullet, grip);
        world_->addConstraint(constraint_.get());
    }
    const Vec3 goal = joint_.GetNode().Position();
    ExtendTrail(goal);

    Vec3 anchor = FromBullet(bullet.getWorldTransform() * grip);
    const float lag = Distance(anchor, goal) - joint_.Slack;
    // Time caught adds up only while the lag stays large; one step below kSnagDistance starts it
    // afresh.
    snagged_seconds_ = lag > kSnagDistance ? snagged_seconds_ + seconds : 0;
    // What is hopelessly caught is lifted free and put down at the heels of whoever drags it.
    const bool lift_free = lag > kLostDistance || (snagged_seconds_ > kSnagSeconds && trail_.size() > 2);
    // The second newest crumb, or the only one: with 5 crumbs this is index 3, with 1 it is index
    // 0.
    const Vec3 heels = trail_[trail_.size() - std::min<size_t>(trail_.size(), 2)];

    btScalar load = 0;
    Body& root = body.Root();
    root.Dragged = true;
    for (const auto& part : bodies) {
        if (&part->Root() != &root) continue;
        load += part->Owner().Mass;
        part->Bullet().activate();
        // Each part keeps its offset from the old anchor, so the figure arrives in the same pose
        // with its grip at the heels, except where a wall stops a part short.
        if (lift_free) part->Teleport(ClearOfWalls(physics, heels, heels + part->CenterOfMass() - anchor), {0, 0, 0});
    }
    if (lift_free) {
        snagged_seconds_ = 0;
        // The teleport moved the grip, and the pivot below has to start from where it is now.
        anchor = FromBullet(bullet.getWorldTransform() * grip);
    }

    const btScalar substep = seconds / Dynamics::kSubsteps;
    constraint_->setPivotA(grip);
    // With a single body, pivot B is a point in the world.
    constraint_->setPivotB(ToBullet(MoveTowards(anchor, Aim(anchor, goal, physics), kLongestLead)));
    // The share of the error corrected in each substep: at 0.005 s this is 0.06.
    constraint_->setParam(BT_CONSTRAINT_ERP, kPullRate * substep);
    // Mass times acceleration times time, so heavy and light figures are pulled alike: a load of
    // 70 at 0.005 s allows an impulse of 12.25.
    constraint_->m_setting.m_impulseClamp = load * kStrongestPull * substep;
    // Inside the slack the constraint is switched off rather than removed, so the hold and the
    // trail remain.
    constraint_->setEnabled(lag > 0);
}

}  // namespace zv
