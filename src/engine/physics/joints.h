#pragma once

#include "engine/core/math.h"
#include "engine/physics/fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace zv {

/// How far a limb may turn from the pose that it was rigged in. Directions are in the world, angles in degrees.
struct JointLimits {
    /// From the joint along the limb.
    Vec3 Along{0, -1, 0};
    /// The way the limb's far end moves when it bends forward.
    Vec3 Toward{0, 0, 1};
    float Forward = 45;
    float Back = 45;
    /// With no sideways swing the joint is a hinge.
    float Sideways = 45;
    float Twist = 20;
};

/// Pins its node's rigid body, at the node's origin, to a parent body while both are simulated.
class CharacterJoint : public Component {
public:
    /// The present pose of the two nodes becomes the one that the limits are measured from.
    void Attach(Rigidbody& parent, const JointLimits& limits);
    /// Also keeps a point of this body (given in the world) within about `play` metres of where it now is on `other`.
    void Tether(Rigidbody& other, Vec3 point, float play);

private:
    friend class JointLink;

    Ref<Rigidbody> parent_;
    JointLimits limits_;
    /// The middle of the range of motion in the parent's axes, and the limb in its own.
    Quat parent_frame_{1, 0, 0, 0};
    Quat own_frame_{1, 0, 0, 0};

    Ref<Rigidbody> tethered_;
    Vec3 tether_in_own_;
    Vec3 tether_in_other_;
    float tether_play_ = 0;
};

/// Pulls a point of a rigid body, with all that is jointed to it, after this node. The node needs no body itself.
/// What it drags follows the way the node went, round corners and through doors.
class SpringJoint : public Component {
public:
    /// The point that is pulled, in the connected body's own space.
    Vec3 ConnectedAnchor{0};
    /// Within this distance the spring is slack.
    float Slack = 0;

    void Connect(Rigidbody& body, Vec3 anchor = Vec3(0));
    void Disconnect();
    Rigidbody* ConnectedBody() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Rigidbody> connected_;
};

}  // namespace zv
