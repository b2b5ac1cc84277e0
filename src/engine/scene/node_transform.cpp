/*
 * Keeps node poses and works out world matrices only when they are needed. A setter writes the
 * local position, rotation or scale and calls InvalidateWorld, which marks the node stale and then
 * either walks down its children or adds one to a figure's clock in place of that walk.
 * ResolveWorld later rebuilds the matrix from the parent's and notes the clock's count it was
 * built at. World-space setters convert into the parent's frame and end in the local setters, so
 * they invalidate in the same way.
 */
#include <algorithm>
#include <utility>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/pose_work.h"
#include "engine/scene/scene.h"

namespace zv {
namespace {

Vec3 Wrapped(const Vec3& degrees) {
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Vec3 With(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

}  // namespace

PoseWork& PoseWorkDone() {
    static PoseWork work;
    return work;
}

// An eager clock has something below it that must be reached node by node: a watcher or a nested
// clock. Recheck is cleared as it is read, so KeepsEager searches once after nodes have left and
// not at each call. The root itself goes stale only if this source is its own pose_source_.
void PoseSource::MarkStale(Node& root) {
    stale_ = true;
    root_ = &root;
    PoseClock& clock = root.OwnClock();
    if (clock.Eager && std::exchange(clock.Recheck, false)) clock.Eager = root.KeepsEager();
    if (clock.Eager) {
        root.InvalidateChildren();
    } else {
        ++clock.Generation;
    }
    if (root.pose_source_ == this) root.InvalidateWorld();
}

// Later calls return the clock made by the first. Regovern moves the subtree onto it, down to the
// next nodes that have a clock of their own.
PoseClock& Node::OwnClock() {
    if (clock_) return *clock_;
    clock_ = &scene_->NewPoseClock();
    // The figure that this one hangs on can no longer stand for it with its own count.
    if (governor_) governor_->Eager = true;
    for (Node* child : children_) child->Regovern(clock_);
    clock_->Eager = KeepsEager();
    return *clock_;
}

void Node::Regovern(PoseClock* above) {
    governor_ = above;
    // Counts from two clocks can't be compared, so the old one is dropped and the node is marked
    // stale outright.
    seen_generation_ = 0;
    if (above && (clock_ || HasWatchers())) above->Eager = true;
    if (!std::exchange(world_stale_, true)) {
        ++PoseWorkDone().Invalidations;
        NotifyWatchers();
    }
    // A node with its own clock goes on governing what is below it, so its subtree is told that it
    // is stale but not given the new clock.
    if (!clock_) {
        for (Node* child : children_) child->Regovern(above);
    } else if (clock_->Eager) {
        InvalidateChildren();
    } else {
        ++clock_->Generation;
    }
}

bool Node::HasWatchers() const {
    return watched_ && std::ranges::any_of(components_, [](const Component* c) { return c->watches_moves_; });
}

bool Node::KeepsEager() const {
    return std::ranges::any_of(
        children_, [](const Node* child) { return child->clock_ || child->HasWatchers() || child->KeepsEager(); });
}

// Only leaves a flag for the next MarkStale, so a hundred leaving nodes cost one search. It has to
// run while parent_ is still the old parent.
void Node::NoteLeaving() const {
    if (!parent_) return;
    if (PoseClock* clock = parent_->ClockBelow()) clock->Recheck = true;
}

void Node::NotifyWatchers() {
    if (!watched_) return;
    for (Component* component : components_) {
        if (component->watches_moves_) component->OnMoved();
    }
}

// A stale node's descendants are all stale, so the walk can stop there. Below a figure's root that is not eager, one
// count on its clock stands for the whole walk.
void Node::InvalidateWorld() {
    ++PoseWorkDone().Visits;
    if (IsWorldStale()) return;
    // The flag is set before the watchers are called, so that one which reads the pose in OnMoved
    // doesn't get the old matrix.
    world_stale_ = true;
    ++PoseWorkDone().Invalidations;
    NotifyWatchers();
    if (clock_ && !clock_->Eager) {
        ++clock_->Generation;
        return;
    }
    InvalidateChildren();
}

// A child becomes fresh only by being worked out, which tells its parent. A node that something moves every frame
// while nobody reads what hangs on it then costs one look at itself, not one at each child.
void Node::InvalidateChildren() {
    if (!std::exchange(children_may_be_fresh_, false)) return;
    for (Node* child : children_) child->InvalidateWorld();
}

void Node::ResolveWorld() const {
    Posed();
    const Mat4 local = Compose(position_, rotation_, scale_);
    if (parent_) {
        // This call comes first because the next line reads the parent's world_rotation_ directly
        // and relies on it being up to date.
        world_ = parent_->WorldMatrix() * local;
        world_rotation_ = parent_->world_rotation_ * rotation_;
        // Without this, the parent's InvalidateChildren would return at once and this node would
        // keep an outdated matrix.
        parent_->children_may_be_fresh_ = true;
    } else {
        world_ = local;
        world_rotation_ = rotation_;
    }
    world_stale_ = false;
    if (governor_) seen_generation_ = governor_->Generation;
    ++world_version_;
}

Node& Node::SetLocalPosition(const Vec3& position) {
    if (position != LocalPosition()) {
        position_ = position;
        InvalidateWorld();
    }
    return *this;
}

// The rotation is compared as given, before it is normalized, so a longer quaternion for the same
// turn counts as a change. A change drops the written angles, which no longer describe rotation_.
Node& Node::SetLocalRotation(const Quat& rotation) {
    if (rotation != LocalRotation()) {
        rotation_ = Normalized(rotation);
        written_angles_ = WrittenAngles::None;
        InvalidateWorld();
    }
    return *this;
}

Node& Node::SetLocalScale(const Vec3& scale) {
    if (scale != LocalScale()) {
        scale_ = scale;
        InvalidateWorld();
    }
    return *this;
}

void Node::SetLocalPose(const Vec3& position, const Quat& rotation) {
    SetLocalPosition(position).SetLocalRotation(rotation);
}

Vec3 Node::LocalEulerAngles() const {
    return Posed().written_angles_ == WrittenAngles::Local ? angles_ : ToEuler(rotation_);
}

// The angles are stored after SetLocalRotation, which may reset written_angles_. They are kept
// because one quaternion can be read as several sets of angles, and a caller should get back the
// set it wrote, wrapped.
Node& Node::SetLocalEulerAngles(const Vec3& degrees) {
    SetLocalRotation(Euler(degrees));
    angles_ = Wrapped(degrees);
    written_angles_ = WrittenAngles::Local;
    return *this;
}

// Angles written in world space hold only while the world rotation equals the one they produced.
// Once a parent turns, they are derived from the quaternion again.
Vec3 Node::EulerAngles() const {
    const Quat rotation = Rotation();
    if (written_angles_ == WrittenAngles::World && rotation == angles_rotation_) return angles_;
    return rotation == rotation_ ? LocalEulerAngles() : ToEuler(rotation);
}

Node& Node::SetEulerAngles(const Vec3& degrees) {
    if (!parent_ || parent_->Rotation() == kNoRotation) return SetLocalEulerAngles(degrees);
    // The rotation is read back after it is set, rounding included, so that the exact comparison
    // in EulerAngles can succeed.
    angles_rotation_ = SetRotation(Euler(degrees)).Rotation();
    angles_ = Wrapped(degrees);
    written_angles_ = WrittenAngles::World;
    return *this;
}

Vec3 Node::WorldScale() const {
    if (!parent_) return LocalScale();
    const Vec3 above = parent_->WorldScale();
    if (above.x == above.y && above.y == above.z) return above * LocalScale();
    // Each axis takes the average of the scale above, weighted by the squares of its direction,
    // which add up to 1. With (2, 1, 1) above and a quarter turn about y, local z lies along the
    // parent's x and gets 2, while local x gets 1.
    const Mat3 turn = glm::mat3_cast(LocalRotation());
    const auto along = [&](int axis) { return glm::dot(turn[axis] * turn[axis], above); };
    return Vec3(along(0), along(1), along(2)) * scale_;
}

// Goes up to the root first, then undoes position, rotation and scale at each level on the way
// back. At position (1, 0, 0) with scale 2 and no turn, (5, 0, 0) becomes (2, 0, 0). An axis with
// scale 0 gives 0 instead of a division by zero.
Vec3 Node::InverseTransformPoint(const Vec3& world) const {
    const Vec3 in_parent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vec3 local = Inverse(LocalRotation()) * (in_parent - LocalPosition());
    for (int axis = 0; axis < 3; ++axis) local[axis] = scale_[axis] != 0 ? local[axis] / scale_[axis] : 0;
    return local;
}

Node& Node::SetPosition(const Vec3& position) {
    return SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Node& Node::SetRotation(const Quat& rotation) {
    return SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * Normalized(rotation) : rotation);
}

void Node::SetPose(const Vec3& position, const Quat& rotation) {
    SetPosition(position).SetRotation(rotation);
}

void Node::SetLocalX(float x) {
    SetLocalPosition(With(LocalPosition(), 0, x));
}

void Node::SetLocalY(float y) {
    SetLocalPosition(With(LocalPosition(), 1, y));
}

void Node::SetLocalZ(float z) {
    SetLocalPosition(With(LocalPosition(), 2, z));
}

void Node::SetX(float x) {
    SetPosition(With(Position(), 0, x));
}

void Node::SetY(float y) {
    SetPosition(With(Position(), 1, y));
}

void Node::SetZ(float z) {
    SetPosition(With(Position(), 2, z));
}

// Starts from LocalEulerAngles, so the other two angles stay as they were written if they were set
// as local angles.
void Node::SetLocalPitch(float degrees) {
    SetLocalEulerAngles(With(LocalEulerAngles(), 0, degrees));
}

void Node::SetLocalYaw(float degrees) {
    SetLocalEulerAngles(With(LocalEulerAngles(), 1, degrees));
}

void Node::SetLocalRoll(float degrees) {
    SetLocalEulerAngles(With(LocalEulerAngles(), 2, degrees));
}

void Node::Translate(const Vec3& offset, Space space) {
    SetPosition(Position() + (space == Space::Local ? TransformDirection(offset) : offset));
}

// The order of the product decides the axes: the new turn on the right acts about the node's own,
// on the left about the world's.
void Node::Rotate(const Vec3& degrees, Space space) {
    if (space == Space::Local) {
        SetLocalRotation(LocalRotation() * Euler(degrees));
    } else {
        SetRotation(Euler(degrees) * Rotation());
    }
}

// Position and rotation are both read before SetPose changes either. A node at (1, 0, 0) turned by
// 180 degrees about y around the origin ends at (-1, 0, 0), with its rotation turned as much.
void Node::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

void Node::LookAt(const Vec3& point, const Vec3& up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != kZero) SetRotation(LookRotation(direction, up));
}

void Node::Face(const Vec3& point) {
    LookAt(WithY(point, Position().y));
}

void Node::EaseToFace(const Vec3& point, float rate) {
    const Vec3 direction = Normalized(Flat(point - Position()));
    if (direction != kZero) EaseRotation(LookRotation(direction), rate);
}

// Covers a share of the remaining turn: a rate of 5 in a frame of 0.02 seconds goes a tenth of the
// way.
void Node::EaseRotation(const Quat& target, float rate) {
    SetRotation(Slerp(Rotation(), target, rate * Time::Delta()));
}

void Node::EasePosition(const Vec3& target, float rate) {
    SetPosition(Eased(Position(), target, rate));
}

void Node::EaseLocalPosition(const Vec3& target, float rate) {
    SetLocalPosition(Eased(LocalPosition(), target, rate));
}

void Node::EaseLocalScale(const Vec3& target, float rate) {
    SetLocalScale(Eased(LocalScale(), target, rate));
}

void Node::EaseLocalX(float target, float rate) {
    SetLocalX(Eased(LocalPosition().x, target, rate));
}

void Node::EaseLocalY(float target, float rate) {
    SetLocalY(Eased(LocalPosition().y, target, rate));
}

void Node::EaseLocalZ(float target, float rate) {
    SetLocalZ(Eased(LocalPosition().z, target, rate));
}

}  // namespace zv
