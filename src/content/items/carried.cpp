/*
 * Turns a plain node into something that can lie in the world and be picked up. AddCarried
 * measures the model, has AddLooseParts add the collider, body, sound, prompt and outline, and
 * joins them in a PickUpScript. Where the thing sits in the hand is not typed in by hand:
 * MeasureHold poses a skeleton with the carrying clip and reads its sockets. LayAt, called once
 * the model is there, sets a thing down by its real lowest point.
 */
#include "content/items/carried.h"

#include "content/figures/memo.h"
#include "content/figures/skeleton.h"
#include "content/figures/student_figure.h"
#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "engine/render/projector.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "player/camera/outline_script.h"
#include "player/items/clatter_script.h"
#include "player/prompts/prompt_script.h"

namespace zv {
namespace {

/// Anything thinner could slip through a floor.
constexpr float kLeastThickness = 0.03f;
constexpr float kPromptHeight = 0.25f;

/// By `CarryPose`.
constexpr std::string_view kPoseClips[] = {"f02_carry_00",    "f02_mopCarry_00", "f02_bucketCarry_00",
                                           "f02_grip_00",     "f02_holdHead_00", "f02_holdTorso_00",
                                           "f02_carryCan_00", "f02_leftGrip_00", "f02_carryShoulder_00"};

/// Where a held thing belongs and which way is upright, in the space of the socket that holds it.
struct Hold {
    Vec3 Point;
    Quat Upright;
};

// Works in a scene of its own that is gone on return. The figure there is not turned, so the
// inverse of the socket's rotation brings a held thing upright. For poses with both hands the
// point is halfway to the other socket: if that is at (0.4, 0, 0) in this one's space, the result
// is (0.2, 0, 0).
Hold MeasureHold(CarryPose pose, bool left) {
    Scene stage("Hold");
    Node& model = stage.NewNode("Figure");
    const auto bones = BuildSkeleton(model);
    auto& animation = model.Add<Animation>("f02_idleShort_00");
    animation.Overlay(kPoseClips[static_cast<int>(pose)], 1, 1);
    // The bones take up the pose here, so the sockets must be read afterwards.
    animation.Sample();

    const Node& socket = *bones[Index(left ? Bone::LeftItemParent : Bone::ItemParent)];
    const Node& other = *bones[Index(left ? Bone::ItemParent : Bone::LeftItemParent)];
    const bool both = pose == CarryPose::BothHands || pose == CarryPose::Head || pose == CarryPose::Torso;
    return {both ? socket.InverseTransformPoint(other.Position()) / 2.0f : kZero, Inverse(socket.Rotation())};
}

// Takes in every vertex instead of turning a finished box, so the result stays tight for tilted
// things. Without any mesh the box stays empty.
Bounds BoundsIn(const Mat4& space, Node& node) {
    Bounds box;
    for (const MeshRenderer* renderer : node.GetAllInChildren<MeshRenderer>(Search::All)) {
        if (!renderer->GetMesh()) continue;
        const Mat4 to_space = space * renderer->GetNode().WorldMatrix();
        for (const Vertex& vertex : renderer->GetMesh()->Vertices)
            box.Include(Vec3(to_space * Vec4(vertex.Position, 1)));
    }
    return box;
}

}  // namespace

Bounds ModelBounds(Node& node) {
    return BoundsIn(glm::inverse(node.WorldMatrix()), node);
}

void LayAt(Node& thing, const Node& place, const Vec3& offset, const Vec3& euler) {
    // Turned at the origin first, so that the box below is measured relative to the thing's own
    // position.
    thing.SetPose(kZero, place.Rotation() * Euler(euler));
    const Bounds box = BoundsIn(Mat4(1), thing);
    // Centres the box over the spot and puts its lowest point 0.002 above it. A Min.y of -0.05
    // raises the thing by 0.052.
    thing.SetPosition(place.TransformPoint(offset) - WithY(box.Center(), box.Min.y - 0.002f));
}

Projector& AddBloodStain(Node& node) {
    auto& stain = node.AddChild("Blood").Add<Projector>(StainTexture(kBloodColor, 5), node);
    stain.Size = Vec3(0.35f);
    stain.SetEnabled(false);
    return stain;
}

LooseParts AddLooseParts(Node& node, const Bounds& box, PromptSetup prompt_setup, std::string_view clatter) {
    Collider& collider = node.Add<BoxCollider>(glm::max(box.Size(), kLeastThickness), box.Center()).AsPassable();
    auto& body = node.Add<Rigidbody>(true);
    body.AngularDrag = 0.6f;
    node.Add<ClatterScript>(AudioClip::Named(clatter));

    // These three replace whatever the caller set in its copy of the setup.
    prompt_setup.Offset = kUp * kPromptHeight;
    prompt_setup.Reach = 1.7f;
    prompt_setup.Sight = collider;
    PromptScript& prompt = AddPrompt(node, prompt_setup);
    prompt.Local = false;

    auto& outline = node.Add<OutlineScript>();
    outline.color = kUsefulOutline;
    return {collider, body, prompt, outline};
}

PickUpScript& AddCarried(Node& node, const CarriedSetup& setup) {
    // The model has to be on the node before ModelBounds looks for it.
    if (setup.Model) node.Add<MeshRenderer>(setup.Model).CastShadows = false;
    const Bounds box = setup.Box.IsEmpty() ? ModelBounds(node) : setup.Box;
    const LooseParts parts =
        AddLooseParts(node, box, {.A = setup.A, .B = setup.B, .X = setup.X, .Y = setup.Label}, setup.Clatter);

    auto& thing = node.Add<PickUpScript>();
    thing.MyCollider = parts.Box;
    thing.MyRigidbody = parts.Body;
    thing.Prompt = parts.Prompt;
    thing.Outline = {parts.Outline};
    thing.EvidenceColor = kEvidenceOutline;
    thing.LockRotation = setup.Upright;
    if (setup.Upright) {
        thing.OriginalConstraints = Freeze::Rotation;
        // Hangs 0.15 above the top, but never higher than 0.95 for tall things.
        parts.Prompt.OffsetY.fill(std::min(box.Max.y, 0.8f) + 0.15f);
    }
    parts.Body.SetConstraints(thing.OriginalConstraints);
    parts.Body.SetKinematic(!setup.Falls);

    thing.CarryAnimID = static_cast<int>(setup.Pose);
    // Two hands hold a thing by the left, as a heavy one is lifted.
    const bool left = thing.LeftHand = setup.Pose == CarryPose::LeftGrip || setup.Pose == CarryPose::BothHands;
    // The pose alone is enough as the key, since left follows from it.
    const Hold hold =
        setup.ForSocket ? Hold{kZero, kNoRotation} : Memo([&] { return MeasureHold(setup.Pose, left); }, setup.Pose);
    const Quat rotation = hold.Upright * Euler(setup.Turn);
    const Vec3 grip = setup.Grip.value_or(setup.ForSocket ? kZero : box.Center());
    // Shifts the thing so that its grip, not its origin, lands on the hold's point. Unturned and
    // at scale 1, a grip at (0, 0.1, 0) gives (0, -0.1, 0) from that point.
    thing.HoldPosition = hold.Point - rotation * (grip * node.LocalScale());
    thing.HoldRotation = ToEuler(rotation);
    return thing;
}

}  // namespace zv
