/*
 * Keeps colliders registered with the collider set and works out their shapes in world space.
 * Enabling adds a proxy and disabling removes it; in between, setters and node events flag it as
 * moved or changed, and without a proxy they just store the value. A cast-only collider gives up
 * its proxy and rides on the figure's hull instead. The shapes start from a common placement that
 * carries the node's scale in its half size.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <utility>

#include "engine/physics/cast_hull.h"
#include "engine/physics/collider_set.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/triangle_mesh.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

/// Nothing is thinner than this, so that a zero scale or radius is harmless.
constexpr float kLeastHalf = 0.0001f;

Vec3 Extent(Vec3 half) {
    return glm::max(glm::abs(half), Vec3(kLeastHalf));
}

}  // namespace

void Collider::SetTrigger(bool trigger) {
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    // A real switch ends being a zone, but a zone that is set to trigger again returns above and
    // stays one.
    zone_ = false;
    Changed();
}

Collider& Collider::AsTrigger() {
    SetTrigger(true);
    return *this;
}

Collider& Collider::AsZone() {
    trigger_ = zone_ = true;
    Changed();
    return *this;
}

Collider& Collider::AsPassable() {
    passable_ = true;
    Changed();
    return *this;
}

Collider& Collider::AsCastOnly(Node& figure) {
    EndCastOnly();
    // Leaving a former hull may have registered it again, so it is taken out here; from then on
    // `hull_` keeps OnEnable from adding it.
    OnDisable();
    hull_ = figure.Get<CastHull>();
    if (!hull_) hull_ = figure.Add<CastHull>();
    hull_->Riders.emplace_back(this);
    return *this;
}

void Collider::EndCastOnly() {
    if (!hull_) return;
    std::erase_if(hull_->Riders, [this](const Ref<Collider>& rider) { return rider.Get() == this; });
    hull_ = nullptr;
    // `hull_` must be null by now, or OnEnable would return at once.
    if (IsRunning()) OnEnable();
}

void Collider::SetCenter(Vec3 center) {
    center_ = center;
    OnMoved();
}

Rigidbody* Collider::AttachedBody() const {
    // By kind, not by cast: a room's node may carry hundreds of colliders, and each of them asks.
    const ComponentKind* kind = &KindOf<Rigidbody>();
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        for (Component* component : node->Components()) {
            if (&component->Kind() == kind && component->IsEnabled()) return static_cast<Rigidbody*>(component);
        }
    }
    return nullptr;
}

void Collider::IgnoreCollision(Collider& other, bool ignore) {
    if (Ignores(other) == ignore) return;
    const auto forget = [](Collider& owner, const Collider& whom) {
        std::erase_if(owner.ignored_, [&](const Ref<Collider>& entry) { return !entry || entry.Get() == &whom; });
    };
    // The pair is stored on one side only, so both lists are cleared first, of dead entries too,
    // and Ignores looks in both.
    forget(*this, other);
    forget(other, *this);
    if (ignore) ignored_.emplace_back(&other);
    Changed();
}

bool Collider::Ignores(const Collider& other) const {
    const auto lists = [](const Collider& owner, const Collider& whom) {
        return std::ranges::any_of(owner.ignored_, [&](const Ref<Collider>& entry) { return entry.Get() == &whom; });
    };
    return lists(*this, other) || lists(other, *this);
}

void Collider::OnEnable() {
    if (hull_) return;
    WatchMoves();
    *proxy_ = Physics::Of(*this).Colliders().Add(*this);
}

void Collider::OnDisable() {
    // The pointer is null before Remove runs, so a second call does nothing.
    if (*proxy_) std::exchange(*proxy_, nullptr)->Remove();
}

void Collider::OnMoved() {
    if (*proxy_) (*proxy_)->MarkMoved();
}

void Collider::OnLayerChanged() {
    Changed();
}

void Collider::Changed() {
    if (*proxy_) (*proxy_)->MarkChanged();
}

Shape Collider::Placed(Shape::Kind kind) const {
    const Node& node = GetNode();
    return {kind, node.TransformPoint(center_), node.Rotation(), node.WorldScale()};
}

void BoxCollider::SetSize(Vec3 size) {
    size_ = size;
    OnMoved();
}

Shape BoxCollider::WorldShape() const {
    Shape shape = Placed(Shape::Kind::Box);
    shape.Half = Extent(shape.Half * size_ / 2.0f);
    return shape;
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    OnMoved();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    OnMoved();
}

Shape CapsuleCollider::WorldShape() const {
    Shape shape = Placed(Shape::Kind::Capsule);
    const Vec3 scale = glm::abs(shape.Half);
    const int along = static_cast<int>(axis_);
    // The wider cross scale sets the radius: radius 0.5, height 2 and scale (1, 2, 3) along Y give
    // 1.5, which leaves 2 - 1.5 = 0.5 for half the straight part. Where the caps use up the height
    // that is 0, a sphere.
    const float radius = std::max(radius_ * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]), kLeastHalf);
    shape.Half = {radius, std::max(height_ * scale[along] / 2 - radius, 0.0f), radius};
    // The half sizes are laid out along the shape's own Y, which is turned here onto X or Z.
    if (axis_ != CapsuleAxis::Y) shape.Rotation *= axis_ == CapsuleAxis::X ? Euler(0, 0, 90) : Euler(90, 0, 0);
    return shape;
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    OnMoved();
}

Shape SphereCollider::WorldShape() const {
    Shape shape = Placed(Shape::Kind::Capsule);
    const Vec3 radii = Extent(shape.Half * radius_);
    const float radius = std::max({radii.x, radii.y, radii.z});
    shape.Half = {radius, 0, radius};
    return shape;
}

Shape CylinderCollider::WorldShape() const {
    Shape shape = Placed(Shape::Kind::Cylinder);
    shape.Half = Extent(shape.Half * Vec3(radius_, height_ / 2, radius_));
    // The section stays round under uneven scale by taking the wider side.
    shape.Half.x = shape.Half.z = std::max(shape.Half.x, shape.Half.z);
    return shape;
}

MeshCollider::MeshCollider(const std::vector<Vec3>& vertices, const std::vector<int>& indices)
    : Collider(Vec3(0)), mesh_(std::make_shared<TriangleMesh>(vertices, indices)) {}

Shape MeshCollider::WorldShape() const {
    Shape shape = Placed(Shape::Kind::Mesh);
    // The sign survives here, so that a mirrored mesh stays mirrored: a scale of -2 remains -2,
    // while 0 becomes 0.0001.
    for (int i = 0; i < 3; ++i) shape.Half[i] = std::copysign(Extent(shape.Half)[i], shape.Half[i]);
    // The shape borrows the mesh, so it must not outlive the last owner of it.
    shape.Mesh = mesh_.get();
    return shape;
}

}  // namespace zv
