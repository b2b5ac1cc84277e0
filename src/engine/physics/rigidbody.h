#pragma once

#include "engine/core/math.h"
#include "engine/physics/fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace zv {

/// World axes along or about which a rigid body may not move. Combine with `|`.
enum class Freeze {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    Position = 7,
    Rotation = 56,
    All = 63,
};

constexpr Freeze operator|(Freeze a, Freeze b) {
    return static_cast<Freeze>(static_cast<int>(a) | static_cast<int>(b));
}

/// Moves its node by gravity, forces and contacts. Its shape is the solid colliders on and under the node; with none
/// it flies through everything. Writing the node's position teleports it. While kinematic or frozen in all axes it
/// only follows its node, and costs nothing.
class Rigidbody final : public Component {
public:
    explicit Rigidbody(bool kinematic = false) : kinematic_(kinematic) {}

    bool UseGravity = true;
    float Mass = 1;
    /// The share of its speed, and of its spin, that the body loses each second.
    float Drag = 0;
    float AngularDrag = 0.05f;
    float Friction = 0.6f;

    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    Freeze Constraints() const { return constraints_; }
    void SetConstraints(Freeze constraints);

    /// Makes the body kinematic and weightless, as when it is picked up or put away.
    void Hold();
    /// Lets it fall: not kinematic, with gravity.
    void Release();

    /// A force acts for the next step only: 50 newtons on a mass of 1 add 1 m/s. A kinematic body ignores it.
    void AddForce(Vec3 force);
    void AddRelativeForce(Vec3 force);
    void AddTorque(Vec3 torque);

    Vec3 Velocity() const { return velocity_; }
    void SetVelocity(Vec3 velocity);
    bool IsSimulated() const { return *simulated_; }
    /// True unless the body is simulated and has yet to come to rest.
    bool IsResting() const { return !*simulated_ || asleep_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Body;
    friend class ColliderSet;

    void Reconsider(bool live);
    void NotifyColliders();
    void ShapeChanged() { shape_changed_ = true; }

    bool kinematic_;
    Freeze constraints_ = Freeze::None;
    Vec3 velocity_{0};
    Vec3 force_{0};
    Vec3 torque_{0};
    bool pushed_ = false;
    bool asleep_ = false;
    bool shape_changed_ = false;
    Transient<bool> simulated_;
};

}  // namespace zv
