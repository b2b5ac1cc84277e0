#pragma once

#include "engine/core/array.h"
#include "engine/core/math.h"
#include "engine/physics/fwd.h"
#include "engine/scene/ref.h"

namespace zv {

class Node;

/// The fixed order of a ragdoll's bodies and colliders.
enum RagdollPart {
    kRagdollHips,
    kRagdollLeftThigh,
    kRagdollLeftShin,
    kRagdollRightThigh,
    kRagdollRightShin,
    kRagdollChest,
    kRagdollLeftUpperArm,
    kRagdollLeftForearm,
    kRagdollRightUpperArm,
    kRagdollRightForearm,
    kRagdollHead,
    kRagdollPartCount,
};

/// The bones that a ragdoll is made from. Each is the joint at the start of its part; there may be others between.
struct RagdollBones {
    struct Limb {
        Node* Upper = nullptr;
        Node* Lower = nullptr;
        /// The hand or the foot.
        Node* End = nullptr;
    };

    Node* Hips = nullptr;
    /// The spine bone at which the trunk bends.
    Node* Chest = nullptr;
    Node* Head = nullptr;
    Limb LeftLeg, RightLeg, LeftArm, RightArm;
};

struct RagdollRig {
    /// Paired, by `RagdollPart`.
    Array<Ref<Rigidbody>> Bodies;
    Array<Ref<Collider>> Colliders;
    /// What a body is dragged by: left and right foot, left and right hand.
    Array<Ref<Node>> Limbs;
    Array<Ref<Rigidbody>> LimbBodies;
    /// The spring joint's anchor for each limb body, and as a fifth entry the one for the chest.
    Array<Vec3> LimbAnchors;

    /// Lets the figure fall, or freezes it as it lies and switches its colliders off.
    void SetLimp(bool limp) const;
};

/// Gives a figure that stands in its rest pose, facing along `figure`'s z, eleven jointed bodies sized from its bones.
/// They start dormant: kinematic, with their colliders off. The head's collider starts as a cast-only trigger.
RagdollRig RigRagdoll(Node& figure, const RagdollBones& bones);

}  // namespace zv
