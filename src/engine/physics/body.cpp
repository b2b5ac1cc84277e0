/*
 * Keeps a Bullet rigid body in step with a Rigidbody and its node. Building it gathers the owner's
 * solids into one compound shape centred on their common box, and offset_ links that centre to the
 * node's origin. Read carries settings, outside moves and pushes into Bullet and marks where the
 * step starts; StopAtSurfaces then checks the way covered since that mark, and Write carries the
 * result back to the owner. NotePose has to follow Write, or the next Read would take the written
 * pose for an outside move and wake the body.
 */
#include "engine/physics/body.h"

#include <cmath>
#include <utility>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_set.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/spatial.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

constexpr btScalar kTopSpeed = 50;
constexpr btScalar kSleepSpeed = 0.1;
constexpr btScalar kSleepSpin = 0.6;
constexpr btScalar kRollingFriction = 0.005;
constexpr btScalar kDraggedFriction = 0.1;
/// Nothing turns more easily than a body of this radius; thin limbs and matches would otherwise jitter.
constexpr btScalar kLeastGyration = 0.03;
constexpr btScalar kLeastJointedGyration = 0.12;
constexpr float kContactReach = 0.1f;
constexpr float kSurfaceGap = 0.02f;
constexpr float kScaleTolerance = 0.02f;

// Gives 1 for a free axis and 0 for a frozen one, as Bullet's factors want it. The flags of the
// three axes must be neighbouring bits from `first_axis` up: with only the second one set, the
// result is (1, 0, 1).
btVector3 FreeAxes(Freeze constraints, Freeze first_axis) {
    const auto free = [&](int axis) { return (int(constraints) & (int(first_axis) << axis)) ? 0.0 : 1.0; };
    return {free(0), free(1), free(2)};
}

btVector3 Limited(const btVector3& velocity) {
    return velocity.length() > kTopSpeed ? velocity.normalized() * kTopSpeed : velocity;
}

}  // namespace

// Build fills participant_, offset_, scale_, shapes_ and compound_ while bullet_ is being
// initialized, so those members must be declared before bullet_.
Body::Body(Rigidbody& owner, BulletWorld& world, ColliderSet& colliders)
    : owner_(owner), world_(world), bullet_(Build(colliders)) {
    bullet_.setUserPointer(&participant_);
    // Must be set before the body is added, or addRigidBody would give it the world's gravity in
    // place of the one from ReadSettings.
    bullet_.setFlags(BT_DISABLE_WORLD_GRAVITY);
    bullet_.setSleepingThresholds(kSleepSpeed, kSleepSpin);
    bullet_.setLinearVelocity(ToBullet(owner.velocity_));
    world_->addRigidBody(&bullet_);
    owner.shape_changed_ = false;
    NotePose();
}

Body::~Body() {
    world_->removeRigidBody(&bullet_);
}

btRigidBody::btRigidBodyConstructionInfo Body::Build(ColliderSet& colliders) {
    const Node& node = owner_.GetNode();
    participant_.Solids = colliders.SolidsOf(owner_);
    Vec3 center = node.Position();
    if (!participant_.Solids.empty()) {
        Bounds all;
        for (const Proxy* solid : participant_.Solids) all.Include(solid->Box);
        center = all.Center();
    }
    // Kept in the node's rotated frame but at world scale, so turning the node doesn't change it,
    // while rescaling does.
    offset_ = Inverse(node.Rotation()) * (center - node.Position());
    scale_ = node.WorldScale();

    const btTransform pose = ToBullet(center, node.Rotation());
    for (const Proxy* solid : participant_.Solids) {
        const Shape& volume = solid->Volume;
        shapes_.push_back(MakeBulletShape(volume, true));
        compound_.addChildShape(pose.inverseTimes(ToBullet(volume.Center, volume.Rotation)), shapes_.back().get());
    }
    // The inertia of 1 is only a filler until ReadSettings works out the real one.
    btRigidBody::btRigidBodyConstructionInfo info(owner_.Mass, nullptr, &compound_, btVector3(1, 1, 1));
    info.m_startWorldTransform = pose;
    return info;
}

Vec3 Body::CenterOfMass() const {
    return FromBullet(bullet_.getCenterOfMassPosition());
}

// The scale comes first because offset_ already includes it: 1 along an axis with scale 2 and
// offset 0.5 gives 1.5.
btVector3 Body::FromNodeSpace(Vec3 point) const {
    return ToBullet(point * scale_ - offset_);
}

Bounds Body::Reach(float seconds) const {
    btVector3 low, high;
    bullet_.getAabb(low, high);
    const Vec3 motion = FromBullet(bullet_.getLinearVelocity()) * seconds;
    return Swept({FromBullet(low), FromBullet(high)}, motion).Grown(kContactReach);
}

// The shapes were built at scale_ and aren't rescaled later. At scale (1, 1, 1) the tolerance is
// 0.02 * 1.73, about 0.035, so a change of 0.03 on one axis is let pass and one of 0.04 isn't.
bool Body::IsOutdated() const {
    return owner_.shape_changed_ ||
           Distance(owner_.GetNode().WorldScale(), scale_) > kScaleTolerance * glm::length(scale_);
}

void Body::ReadSettings() {
    // Bullet takes a mass of zero for a static body, hence the lower limit.
    const btScalar mass = std::max(owner_.Mass, 0.001f);
    const bool jointed = participant_.PassesCharacters;
    const btScalar gyration = jointed ? kLeastJointedGyration : kLeastGyration;
    btVector3 inertia(0, 0, 0);
    compound_.calculateLocalInertia(mass, inertia);
    // Raises each axis to at least mass * radius². For a mass of 2 that is 0.0018 for a loose body
    // and 0.0288 for a jointed one.
    inertia.setMax(btVector3(1, 1, 1) * (mass * gyration * gyration));
    bullet_.setMassProps(mass, inertia);
    bullet_.setLinearFactor(FreeAxes(owner_.constraints_, Freeze::PositionX));
    bullet_.setAngularFactor(FreeAxes(owner_.constraints_, Freeze::RotationX));
    bullet_.updateInertiaTensor();
    // Bullet's damping is the share of speed lost in a second, so this makes speed fall as
    // exp(-Drag * t). A drag of 1 gives about 0.63.
    bullet_.setDamping(1 - std::exp(-owner_.Drag), 1 - std::exp(-owner_.AngularDrag));
    bullet_.setFriction(Root().Dragged ? kDraggedFriction : owner_.Friction);
    bullet_.setRollingFriction(jointed ? 0 : kRollingFriction);

    const btVector3 gravity = ToBullet(owner_.UseGravity ? kGravity : Vec3(0));
    if (gravity != bullet_.getGravity()) bullet_.activate();
    bullet_.setGravity(gravity);
}

void Body::Read(float seconds) {
    const Node& node = owner_.GetNode();
    // Compared exactly, so that even the smallest move from outside reaches Bullet.
    if (node.Position() != noted_position_ || node.Rotation() != noted_rotation_) {
        bullet_.setCenterOfMassTransform(ToBullet(node.Position() + node.Rotation() * offset_, node.Rotation()));
        bullet_.activate();
    }
    // Comes before the push, which needs the current inverse mass, inertia and axis factors.
    ReadSettings();
    if (std::exchange(owner_.pushed_, false)) {
        // Force and torque are used up here, so they act for one step only. A force of 10 on a
        // mass of 2 over 0.02 seconds adds 0.1 to the speed.
        const Vec3 gained = std::exchange(owner_.force_, Vec3(0)) * (seconds * float(bullet_.getInvMass()));
        bullet_.setLinearVelocity(ToBullet(owner_.velocity_ + gained) * bullet_.getLinearFactor());
        bullet_.applyTorqueImpulse(ToBullet(std::exchange(owner_.torque_, Vec3(0)) * seconds));
        bullet_.setAngularVelocity(bullet_.getAngularVelocity() * bullet_.getAngularFactor());
        bullet_.activate();
    }
    bullet_.setLinearVelocity(Limited(bullet_.getLinearVelocity()));
    step_start_ = CenterOfMass();
}

// Catches a body whose centre went through a surface within one step, and puts it back just in
// front. The first solid's layer and owner stand for the whole body when deciding whether the
// surface counts.
void Body::StopAtSurfaces(Physics& physics) {
    if (participant_.Solids.empty()) return;
    const auto hit = physics.LinecastStructure(step_start_, CenterOfMass());
    const Proxy& solid = *participant_.Solids[0];
    if (!hit || !(solid.Set->LayersMeeting(solid.Layer) & MaskOf(hit->HitNode->Layer())) ||
        solid.Owner->Ignores(*hit->HitCollider)) {
        return;
    }
    const btVector3 normal = ToBullet(hit->Normal);
    const btVector3 velocity = bullet_.getLinearVelocity();
    // Takes away only the speed into the surface: (3, -4, 0) against a normal of (0, 1, 0) becomes
    // (3, 0, 0), while a body already moving away keeps its velocity.
    Teleport(hit->Point + hit->Normal * kSurfaceGap, velocity - normal * std::min(velocity.dot(normal), 0.0));
}

void Body::Teleport(Vec3 center_of_mass, const btVector3& velocity) {
    // Moves the mark along, so that the jump itself isn't checked for surfaces in between.
    step_start_ = center_of_mass;
    bullet_.setLinearVelocity(velocity);
    bullet_.setCenterOfMassTransform(btTransform(bullet_.getWorldTransform().getBasis(), ToBullet(center_of_mass)));
}

void Body::Write() {
    owner_.velocity_ = FromBullet(bullet_.getLinearVelocity());
    const bool was_asleep = std::exchange(owner_.asleep_, !bullet_.isActive());
    // The step in which the body falls asleep still writes its final pose; only later ones are
    // skipped.
    if (was_asleep && owner_.asleep_) return;
    Node& node = owner_.GetNode();
    const Quat rotation = FromBullet(bullet_.getOrientation());
    node.SetRotation(rotation);
    // A jointed bone keeps its place in the skeleton, so that limbs never stretch.
    if (!Parent) node.SetPosition(CenterOfMass() - rotation * offset_);
}

void Body::NotePose() {
    noted_position_ = owner_.GetNode().Position();
    noted_rotation_ = owner_.GetNode().Rotation();
}

}  // namespace zv
