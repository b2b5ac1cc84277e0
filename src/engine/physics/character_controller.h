#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/structure_nearby.h"
#include "engine/scene/ref.h"

namespace zv {

/// What a move touched.
struct MoveContacts {
    bool Below = false;
    bool Sides = false;
    bool Above = false;

    bool Any() const { return Below || Sides || Above; }
};

/// The structure about a gliding controller's chest and feet, gathered afresh only when it moves out of it or the
/// structure there changes, as a student settling at a spot moves a little in every step.
struct GlidingStructure {
    GlidingStructure();

    StructureNearby Walls;
    StructureNearby Floor;
};

/// An upright capsule that walks: it slides along walls, climbs stairs and stands with its node exactly on the floor.
/// It is also an ordinary collider, however its node is moved.
class CharacterController : public CapsuleCollider {
public:
    explicit CharacterController(float radius = 0.2f, float height = 1.55f, Vec3 center = Vec3(0, 0.875f, 0))
        : CapsuleCollider(radius, height, center) {}

    float StepOffset = 0.3f;
    /// The steepest ground it walks up, in degrees.
    float SlopeLimit = 50;
    /// For students: only floors and walls stop it, never seats, desks, doors or people. Much cheaper, too.
    bool PassesFurniture = false;

    /// Moves as far as it can by `motion`. There is no gravity but what the caller adds. Does nothing while off.
    /// The last thing it touched is reported to the node's `OnControllerHit`.
    MoveContacts Move(Vec3 motion);

    /// These describe the last move.
    MoveContacts Contacts() const { return contacts_; }
    bool IsGrounded() const { return contacts_.Below; }
    Vec3 Velocity() const { return velocity_; }

    Shape WorldShape() const override;

private:
    MoveContacts contacts_;
    Vec3 velocity_{0};
    Transient<GlidingStructure> gliding_;
};

}  // namespace zv
