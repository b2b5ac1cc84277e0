/*
 * Turns a posed figure's bones into a ragdoll of jointed rigid bodies, and switches that ragdoll
 * between limp and frozen. A builder measures the figure once, then adds a collider and a body for
 * each part to paired arrays. `Join` works on the newest part, so a part must be joined before the
 * next is added; the hips come first and hang from nothing. The order of the calls must match
 * `RagdollPart`, since parts are later found by that index.
 */
#include "engine/physics/ragdoll_rig.h"

#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

/// Sizes are for a figure whose head joint is this high above its ankles; others are scaled to match.
constexpr float kNeckHeight = 1.3f;
constexpr float kTrunkWidth = 0.25f;
constexpr float kTrunkDepth = 0.19f;
constexpr float kSeatDepth = 0.07f;
constexpr float kHeadRadius = 0.125f;
/// The legs stay together, as a skirt to the knee would keep them.
constexpr float kKneePlay = 0.08f;
constexpr float kAngularDrag = 4;

// Lengths are for the reference figure and get scaled to the real one; masses are used as they
// stand.
struct LimbBuild {
    float UpperRadius;
    float LowerRadius;
    /// How far the hand or foot reaches past its joint.
    float EndLength;
    float UpperMass;
    float LowerMass;
    JointLimits Upper;
    /// In degrees: forward for an elbow, back (negative) for a knee.
    float Bend;
};

const LimbBuild kLeg{0.06f, 0.055f, 0.06f, 1.2f, 1, {.Forward = 95, .Back = 25, .Sideways = 25, .Twist = 20}, -100};
const LimbBuild kArm{0.04f, 0.04f, 0.1f, 0.7f, 0.7f, {.Forward = 150, .Back = 50, .Sideways = 85, .Twist = 45}, 135};
const JointLimits kWaist{.Forward = 40, .Back = 15, .Sideways = 20, .Twist = 20};
const JointLimits kNeck{.Forward = 35, .Back = 30, .Sideways = 25, .Twist = 45};

/// The most nearly parallel of a node's own axes.
CapsuleAxis AxisAlong(Vec3 local) {
    // Signs do not matter, as a capsule is the same both ways round: (0.1, -0.4, 0.2) gives Y. Y
    // also wins a tie.
    const Vec3 size = glm::abs(local);
    return size.y >= std::max(size.x, size.z) ? CapsuleAxis::Y : size.x >= size.z ? CapsuleAxis::X : CapsuleAxis::Z;
}

class RigBuilder {
public:
    // Measured from the head joint to the midpoint between the ankles: 1.04 units give a scale of
    // 0.8.
    RigBuilder(Node& figure, const RagdollBones& bones)
        : figure_(figure),
          size_(
              Distance(bones.Head->Position(), (bones.LeftLeg.End->Position() + bones.RightLeg.End->Position()) / 2.f) /
              kNeckHeight) {}

    RagdollRig Rig;

    void AddTrunk(Node& bone, const Node& top, float below, float mass) {
        const Vec3 start = bone.Position() - figure_.Up() * (below * size_);
        const Vec3 size(kTrunkWidth * size_, Distance(start, top.Position()), kTrunkDepth * size_);
        // The size is laid out in the figure's axes and has to be turned into the bone's. A bone
        // turned a quarter about the figure's z swaps width and height, and `abs` drops the minus
        // signs that such a turn brings.
        const Vec3 local_size = glm::abs(Inverse(bone.Rotation()) * (figure_.Rotation() * size));
        const Vec3 center = bone.InverseTransformPoint((start + top.Position()) / 2.0f);
        AddPart(bone.Add<BoxCollider>(local_size / bone.WorldScale(), center), mass);
    }

    void AddLimb(const RagdollBones::Limb& limb, const LimbBuild& build, RagdollPart trunk) {
        AddSegment(*limb.Upper, *limb.Lower, build.UpperRadius, 0, build.UpperMass);
        Join(trunk, limb.Lower->Position() - limb.Upper->Position(), build.Upper);
        AddSegment(*limb.Lower, *limb.End, build.LowerRadius, build.EndLength, build.LowerMass);
        // The lower part is now the newest, so the upper one is at size minus 2. The sign of
        // `Bend` opens one way only: -100 gives 100 back and 0 forward, 135 gives 135 forward and
        // 0 back.
        Join(Rig.Bodies.Size() - 2, limb.End->Position() - limb.Lower->Position(),
             {.Forward = std::max(build.Bend, 0.0f), .Back = std::max(-build.Bend, 0.0f), .Sideways = 0});
        Rig.Limbs.Add(limb.End);
        Rig.LimbBodies.Add(Newest());
        Rig.LimbAnchors.Add(limb.Lower->InverseTransformPoint(limb.End->Position()));
    }

    void AddHead(Node& bone) {
        const float radius = kHeadRadius * size_;
        // At a radius of 0.125 the centre is 0.1 above the joint, so the ball dips 0.025 below it.
        const Vec3 center = bone.InverseTransformPoint(bone.Position() + figure_.Up() * (radius * 0.8f));
        AddPart(bone.Add<SphereCollider>(radius / bone.WorldScale().y, center).AsTrigger().AsCastOnly(figure_), 0.9f);
    }

    /// Joints the newest part to an earlier one.
    void Join(int parent, Vec3 along, JointLimits limits) {
        limits.Along = along;
        limits.Toward = figure_.Forward();
        Newest()->GetNode().Add<CharacterJoint>().Attach(*Rig.Bodies[parent], limits);
    }

private:
    Ref<Rigidbody> Newest() const { return Rig.Bodies[Rig.Bodies.Size() - 1]; }

    void AddSegment(Node& bone, const Node& next, float radius, float beyond, float mass) {
        const float scale = size_ / bone.WorldScale().y;
        const Vec3 joint = bone.InverseTransformPoint(next.Position());
        const Vec3 end = joint + Normalized(joint) * (beyond * scale);
        // One radius more than the length; with the centre halfway along, each end gains half of
        // that.
        const float height = glm::length(end) + radius * scale;
        AddPart(bone.Add<CapsuleCollider>(radius * scale, height, end / 2.0f, AxisAlong(end)), mass);
    }

    void AddPart(Collider& collider, float mass) {
        // The collider goes off before the body is added, and the body starts kinematic, so the
        // rig stays dormant while it is built.
        collider.SetEnabled(false);
        Rigidbody& body = collider.GetNode().Add<Rigidbody>(true);
        body.Mass = mass;
        body.AngularDrag = kAngularDrag;
        Rig.Bodies.Add(&body);
        Rig.Colliders.Add(&collider);
    }

    Node& figure_;
    float size_;
};

}  // namespace

void RagdollRig::SetLimp(bool limp) const {
    for (int i = 0; i < Bodies.Size(); ++i) {
        Bodies[i]->SetKinematic(!limp);
        Colliders[i]->SetEnabled(limp);
        // This matters for the head, whose collider starts as a trigger. Freezing the figure does
        // not make it one again.
        Colliders[i]->SetTrigger(false);
    }
}

RagdollRig RigRagdoll(Node& figure, const RagdollBones& bones) {
    RigBuilder builder(figure, bones);
    builder.AddTrunk(*bones.Hips, *bones.Chest, kSeatDepth, 2);
    builder.AddLimb(bones.LeftLeg, kLeg, kRagdollHips);
    builder.AddLimb(bones.RightLeg, kLeg, kRagdollHips);
    builder.AddTrunk(*bones.Chest, *bones.Head, 0, 2);
    builder.Join(kRagdollHips, figure.Up(), kWaist);
    builder.AddLimb(bones.LeftArm, kArm, kRagdollChest);
    builder.AddLimb(bones.RightArm, kArm, kRagdollChest);
    builder.AddHead(*bones.Head);
    builder.Join(kRagdollChest, figure.Up(), kNeck);

    RagdollRig rig = builder.Rig;
    bones.RightLeg.Upper->Get<CharacterJoint>()->Tether(*rig.Bodies[kRagdollLeftThigh],
                                                        bones.RightLeg.Lower->Position(), kKneePlay);
    // A seated figure's thighs start inside the chest's corners.
    rig.Colliders[kRagdollLeftThigh]->IgnoreCollision(*rig.Colliders[kRagdollChest]);
    rig.Colliders[kRagdollRightThigh]->IgnoreCollision(*rig.Colliders[kRagdollChest]);
    // The four `AddLimb` calls have filled the first four entries, so this becomes the fifth: the
    // chest bone's own origin.
    rig.LimbAnchors.Add(Vec3(0));
    return rig;
}

}  // namespace zv
