#pragma once

#include <memory>
#include <vector>

#include "engine/physics/fwd.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace zv {

class CastHull;
struct Proxy;

/// A volume on a node that casts hit and that either blocks (a solid) or reports what enters it (a trigger).
/// It follows its node's position, rotation, scale and layer.
class Collider : public Component {
public:
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    Collider& AsTrigger();

    /// A trigger that no cast hits: room and stair volumes, door openers, hearing discs.
    Collider& AsZone();
    bool IsZone() const { return zone_; }

    /// A solid that movers walk through and the navigation mesh leaves out: door and gate leaves, loose props.
    Collider& AsPassable();
    bool IsPassable() const { return passable_; }

    /// For a collider on a bone of `figure` (its root node): only casts meet it, and the figure is posed for it only
    /// when one passes close by. Ends when the collider's rigid body starts to move by itself.
    Collider& AsCastOnly(Node& figure);
    bool IsCastOnly() const { return static_cast<bool>(hull_); }

    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center);

    /// These three also answer while the collider is off.
    virtual Shape WorldShape() const = 0;
    Bounds WorldBounds() const { return WorldShape().WorldBounds(); }
    bool Contains(Vec3 point) const { return WorldShape().Contains(point); }

    /// The rigid body on this node or the nearest one above it, if any.
    Rigidbody* AttachedBody() const;

    /// Stops (or resumes) contacts and trigger calls between the two. Lasts through switching either off and on.
    void IgnoreCollision(Collider& other, bool ignore = true);
    bool Ignores(const Collider& other) const;

protected:
    explicit Collider(Vec3 center) : center_(center) {}

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnLayerChanged() override;

    /// Null while the collider is off.
    const Proxy* OwnProxy() const { return *proxy_; }
    /// A shape at the collider's centre, turned with the node, whose `Half` holds the node's scale.
    Shape Placed(Shape::Kind kind) const;

private:
    friend class Rigidbody;

    /// Tells the world that it has become another kind of collider.
    void Changed();
    void EndCastOnly();

    Vec3 center_;
    bool trigger_ = false;
    bool zone_ = false;
    bool passable_ = false;
    Ref<CastHull> hull_;
    std::vector<Ref<Collider>> ignored_;
    Transient<Proxy*> proxy_;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = Vec3(0)) : Collider(center), size_(size) {}

    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size);
    Shape WorldShape() const override;

private:
    Vec3 size_;
};

enum class CapsuleAxis { X, Y, Z };

/// `height` runs from tip to tip along `axis`.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = Vec3(0),
                             CapsuleAxis axis = CapsuleAxis::Y)
        : Collider(center), radius_(radius), height_(height), axis_(axis) {}

    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    Shape WorldShape() const override;

private:
    float radius_;
    float height_;
    CapsuleAxis axis_;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = Vec3(0)) : Collider(center), radius_(radius) {}

    float Radius() const { return radius_; }
    void SetRadius(float radius);
    Shape WorldShape() const override;

private:
    float radius_;
};

/// An upright disc or pillar. Unlike a capsule it stays flat however wide it is scaled.
class CylinderCollider : public Collider {
public:
    explicit CylinderCollider(float radius = 0.5f, float height = 1, Vec3 center = Vec3(0))
        : Collider(center), radius_(radius), height_(height) {}

    float Radius() const { return radius_; }
    Shape WorldShape() const override;

private:
    float radius_;
    float height_;
};

/// A two-sided surface of triangles, for hills and ramps. On a moving rigid body it acts as its convex hull.
class MeshCollider : public Collider {
public:
    /// Three `indices` for each triangle. Throws on an index outside `vertices`.
    MeshCollider(const std::vector<Vec3>& vertices, const std::vector<int>& indices);

    Shape WorldShape() const override;

private:
    std::shared_ptr<const TriangleMesh> mesh_;
};

}  // namespace zv
