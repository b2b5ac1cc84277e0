// The pieces of a body, like those of a dressed doll: whole sleeves and leggings, with flat red ends.

#include "content/crime/bodies.h"
#include "content/effects/particles.h"
#include "content/figures/atlas.h"
#include "content/figures/body.h"
#include "content/figures/head.h"
#include "content/figures/skeleton.h"
#include "content/items/carried.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace zv {
namespace {

// These numbers are the order of the materials in the finished mesh. The cut ends have a slot of
// their own, so they stay flat while the cloth is drawn with an outline.
constexpr int kClothSlot = 0, kCutSlot = 1;

// Adds a red disc 0.008 thick that grows outwards from the cut. It then goes back to the cloth
// slot and white, without which whatever a caller models next would be red and in the wrong slot.
void AddCutEnd(MeshBuilder& b, const Vec3& centre, const Vec3& outwards, float radius) {
    b.Slot(kCutSlot).Paint(particles::kBlood).Cylinder(centre, centre + outwards * 0.008f, radius);
    b.Slot(kClothSlot).Paint(kWhite);
}

// The head is modelled where it sits on a standing figure and then shifted by the joint's rest
// position, which brings the joint to the origin. The cut is at the neck, at a height of 1.3,
// facing down.
void ModelHead(MeshBuilder& b) {
    b.At(-RestOf(Bone::Head).Position, [&] {
        AddHead(b, Detail::Near);
        AddCutEnd(b, {0, 1.3f, -0.005f}, -kUp, 0.04f);
    });
}

void ModelTorso(MeshBuilder& b) {
    constexpr float kBottom = 0.8f, kTop = 1.312f;
    b.At(-RestOf(Bone::Hips).Position, [&] {
        std::vector<LoftRing> rings;
        for (const float y : {kBottom, 1.0f, 1.12f, 1.21f, 1.275f, kTop}) rings.push_back(Trunk().Ring(y, 14));
        Use(b, Patch::Top).Loft(rings);
        AddCutEnd(b, {0, kTop, -0.005f}, kUp, 0.036f);
        // One shoulder and one hip are written out, and the mirror supplies the other side. The
        // neck lies on the middle line, so its cut stays outside the mirror.
        b.MirrorX([&] {
            AddCutEnd(b, {0.13f, 1.235f, -0.005f}, kRight, body::kArmRadius);
            AddCutEnd(b, {0.075f, kBottom, 0}, -kUp, 0.06f);
        });
    });
}

/// `side` is 1 for the right arm, which runs along +x.
void ModelArm(MeshBuilder& b, float side) {
    const Vec3 elbow{side * body::kUpperArmLength, 0, 0}, wrist{side * 0.46f, 0, 0.05f};
    Use(b, Patch::Sleeve).Tube({kZero, elbow, wrist}, {0.046f, 0.04f, 0.034f}, 8);
    Use(b, Patch::Cuff).Cylinder(wrist, wrist + Vec3(side * 0.02f, 0, 0.005f), 0.035f);
    Use(b, Patch::Hand).Ellipsoid(wrist + Vec3(side * 0.075f, 0, 0.018f), {0.065f, 0.018f, 0.036f});
    b.Capsule(wrist + Vec3(side * 0.04f, 0, 0.03f), wrist + Vec3(side * 0.07f, -0.01f, 0.07f), 0.011f);
    // The cut faces back towards the body: along -x for the right arm and +x for the left.
    AddCutEnd(b, kZero, -kRight * side, 0.042f);
}

// Nothing here depends on the side, so both legs share one shape. The origin is the hip joint, but
// the flesh begins 0.2 below it, where the torso leaves off.
void ModelLeg(MeshBuilder& b) {
    const Vec3 top{0, -0.2f, 0}, knee{0, -body::kThighLength, 0.025f}, ankle{0, -0.76f, 0};
    Use(b, Patch::Bottom).Cone(top, knee, 0.075f, 0.066f);
    Use(b, Patch::Legs).Cone(knee, ankle, 0.053f, 0.033f);
    Use(b, Patch::Shoe).Ellipsoid(ankle + Vec3(0, -0.035f, 0.05f), {0.042f, 0.04f, 0.11f});
    AddCutEnd(b, top, kUp, 0.068f);
}

MeshPtr MeshOf(BodyPartType type) {
    using enum BodyPartType;
    MeshBuilder b;
    // The cloth slot is set last on purpose, as the builder goes on in the slot named most
    // recently and the models start with cloth.
    b.Slot(kCutSlot, {}).Slot(kClothSlot, {.Shader = Shader::ToonOutline});
    switch (type) {
        case Head:
            ModelHead(b);
            break;
        case Torso:
            ModelTorso(b);
            break;
        case LeftArm:
        case RightArm:
            ModelArm(b, type == RightArm ? 1 : -1);
            break;
        default:
            ModelLeg(b);
    }
    return b.Build("BodyPart");
}

}  // namespace

Node& NewBodyPart(Scene& scene, BodyPartType type) {
    constexpr const char* kNames[] = {"Head", "Torso", "Left Arm", "Right Arm", "Left Leg", "Right Leg"};
    // The type is used as an index without a check, so it must be one of the six, and the names
    // must keep the order of the enum.
    const char* name = kNames[static_cast<int>(type)];
    Node& node = scene.NewTemplate(fmt::format("Severed {}", name));
    auto& part = node.Add<BodyPartScript>();
    part.Type = type;
    Node& model = node.AddChild("Model");
    part.Model = model.Add<MeshRenderer>(MeshOf(type));
    part.Model->CastShadows = false;
    // A head also gets an empty node where the upper spine would be, measured from the head's
    // joint in the rest pose, so the place of the missing shoulders can still be found.
    if (type == BodyPartType::Head)
        model.AddChild("Shoulders", RestOf(Bone::Spine3).Position - RestOf(Bone::Head).Position);

    const CarryPose pose = type == BodyPartType::Head    ? CarryPose::Head
                           : type == BodyPartType::Torso ? CarryPose::Torso
                                                         : CarryPose::BothHands;
    // This comparison holds as long as the two legs stay last in the enum. Legs are modelled
    // hanging down, and the turn of 90 degrees lays them across her hands.
    const bool is_leg = type >= BodyPartType::LeftLeg;
    PickUpScript& carried =
        AddCarried(node, {.Label = name, .Pose = pose, .Turn = {0, 0, is_leg ? 90 : 0}, .Falls = true});
    carried.BodyPart = part;
    carried.Suspicious = carried.Evidence = true;
    return node;
}

}  // namespace zv
