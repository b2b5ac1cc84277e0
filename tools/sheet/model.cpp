/*
 * Builds a simple figure by hanging small meshes on the bones of a new skeleton. Each shape is
 * laid out in its own bone's space and becomes a child of that bone, so posing the skeleton moves
 * the body with it. One builder serves for the whole figure, and the limbs are written once and
 * mirrored.
 */
#include "sheet/model.h"

#include "content/figures/skeleton.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"

namespace zv {

// A jointed mannequin in the skeleton's measures.
void BuildModel(Node& figure, bool girl) {
    using enum Bone;
    constexpr uint32_t kSkin = 0xF0C9A8;
    const Color coat = girl ? palette::kTeal : palette::kLeaf;
    const auto bones = BuildSkeleton(figure);
    const auto add = [&](Bone bone, MeshBuilder& shapes) {
        bones[Index(bone)]->AddChild("Part").Add<MeshRenderer>(shapes.Build()).SetShader(Shader::ToonOutline);
    };
    MeshBuilder b;
    add(Hips, b.Paint(0x555A78).Ellipsoid({0, -0.02f, 0}, {body::kHipsHalfWidth, 0.1f, 0.1f}));
    // Counts on the four bones from Spine onward standing next to each other in the enum.
    for (int i = 0; i < 4; ++i) {
        add(Spine + i, b.Paint(coat).Ellipsoid({0, 0.03f, 0}, {body::kTorsoHalfWidth, 0.09f, body::kTorsoHalfDepth}));
    }
    add(Neck, b.Paint(kSkin).Capsule(kZero, {0, 0.07f, 0}, 0.03f));
    // This skin-coloured shape waits in the builder until the next line adds the hair, so that
    // both become one mesh on the head.
    b.Paint(kSkin).Ellipsoid({0, 0.11f, -0.005f}, {0.1f, 0.13f, 0.105f}, 14);
    add(Head, b.Paint(0x5A4030).Ellipsoid({0, 0.15f, -0.025f}, {0.11f, 0.115f, 0.115f}));
    add(Jaw, b.Paint(palette::kVermilion).Box({0, 0, 0.06f}, {0.03f, 0.006f, 0.02f}));
    for (const float side : {-1.0f, 1.0f}) {
        // Bones are named for the right, at positive x, and swapped for their opposites when side
        // is -1. Arm and hand shapes must multiply their x by side as well, or they would point
        // inwards.
        const auto own = [&](Bone right) { return side > 0 ? right : Opposite(right); };
        add(own(RightUpLeg), b.Paint(0x555A78).Capsule(kZero, {0, -body::kThighLength, 0}, 0.06f));
        add(own(RightLeg), b.Paint(0x555A78).Capsule(kZero, {0, -body::kShinLength + 0.02f, 0}, 0.042f));
        add(own(RightFoot), b.Paint(palette::kGold).Block({-0.04f, -0.07f, -0.055f}, {0.04f, -0.01f, 0.11f}));
        add(own(RightToes), b.Paint(palette::kGold).Block({-0.04f, -0.02f, 0}, {0.04f, 0.02f, 0.05f}));
        add(own(RightArm), b.Paint(coat).Capsule(kZero, {side * body::kUpperArmLength, 0, 0}, body::kArmRadius));
        add(own(RightForeArm), b.Paint(coat).Capsule(kZero, {side * 0.19f, 0, 0}, 0.032f));
        add(own(RightHand), b.Paint(kSkin).Block({0, -0.012f, -0.033f}, {side * body::kPalmLength, 0.012f, 0.033f}));
        // Takes fifteen bones in a row from RightHandPinky1, so their order in the enum matters
        // here too.
        for (int i = 0; i < 15; ++i) {
            add(own(RightHandPinky1 + i), b.Paint(kSkin).Capsule(kZero, {side * 0.022f, 0, 0}, 0.008f));
        }
        add(own(RightEye), b.Paint(palette::kInk).Ellipsoid({0, 0, 0.025f}, {0.014f, 0.02f, 0.008f}));
        add(own(RightEyebrow), b.Paint(palette::kInk).Box(kZero, {0.04f, 0.006f, 0.01f}));
    }
}

}  // namespace zv
