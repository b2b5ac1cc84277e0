/*
 * Builds the kitten from three meshes, body, head and tail, each on a node of its own so that head
 * and tail can move apart from the body. AddKitten stands the body at its marked place, adds the
 * tail and its looping movement, and then gives the script the head and a point ahead to look at.
 * The mesh functions take no input and share only the colours and the outlined material.
 */
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/props/paints.h"
#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/props/kitten_script.h"

namespace zv {
namespace {

using namespace paint;

constexpr uint32_t kGinger = 0xE8A055;
constexpr uint32_t kStripe = 0xB96A2E;
// Draws the outline round the fur. The head drops it for the small features of the face.
const Material kInked{.Shader = Shader::ToonOutline};

MeshPtr BodyMesh() {
    MeshBuilder b;
    b.Use(kInked).Paint(kGinger).Ellipsoid({0, 0.075f, -0.03f}, {0.075f, 0.08f, 0.085f});
    b.Ellipsoid({0, 0.12f, 0.015f}, {0.052f, 0.075f, 0.052f});
    b.Paint(kChalk).Ellipsoid({0, 0.115f, 0.04f}, {0.036f, 0.05f, 0.034f}, 8);
    b.MirrorX([&] {
        // The chest has just left chalk as the current paint, so ginger must be set again for the
        // legs.
        b.Paint(kGinger).Capsule({0.027f, 0.1f, 0.045f}, {0.027f, 0.02f, 0.06f}, 0.017f, 6);
        b.Ellipsoid({0.058f, 0.042f, -0.015f}, {0.032f, 0.042f, 0.052f}, 8);
        b.Paint(kChalk).Ellipsoid({0.027f, 0.013f, 0.07f}, {0.02f, 0.014f, 0.025f}, 6);
        b.Ellipsoid({0.068f, 0.012f, 0.035f}, {0.018f, 0.013f, 0.028f}, 6);
    });
    return b.FloorShadow({}, {0.16f, 0.2f}).Build("Kitten");
}

MeshPtr HeadMesh() {
    MeshBuilder b;
    b.Use(kInked).Paint(kGinger).Ellipsoid({0, 0.02f, 0.01f}, {0.068f, 0.056f, 0.058f}, 12);
    b.MirrorX([&] { b.Cone({0.036f, 0.052f, 0}, {0.058f, 0.115f, 0}, 0.028f, 0, 5); });
    // An empty material goes back to the default one for everything that follows, so the muzzle,
    // nose, eyes and whiskers carry no outline.
    b.Use({}).Paint(kChalk).Ellipsoid({0, -0.002f, 0.052f}, {0.028f, 0.019f, 0.02f}, 8);
    b.Paint(kBlossom).Sphere({0, 0.008f, 0.071f}, 0.006f, 5);
    b.MirrorX([&] {
        // The inner ear is a thinner cone set 0.014 further forward than the outer one, so it
        // shows at the front only.
        b.Paint(kBlossom).Cone({0.038f, 0.062f, 0.014f}, {0.055f, 0.104f, 0.006f}, 0.014f, 0, 4);
        b.Paint(kInk).Ellipsoid({0.028f, 0.027f, 0.058f}, {0.012f, 0.015f, 0.008f}, 8);
        b.Paint(kChalk).Sphere({0.025f, 0.033f, 0.065f}, 0.004f, 4);
        // Two whiskers to a side, the second 0.004 lower; the mirror makes them four.
        b.Row(2, {0, -0.004f, 0}, [&] { b.Cylinder({0.022f, 0.002f, 0.062f}, {0.085f, 0.006f, 0.06f}, 0.001f, 3); });
    });
    // Starting at x -0.015 with steps of 0.015, the stripes fall at -0.015, 0 and 0.015, centred
    // on the brow.
    b.Paint(kStripe).Row(3, {0.015f, 0, 0}, [&] {
        b.Capsule({-0.015f, 0.052f, 0.053f}, {-0.015f, 0.07f, 0.028f}, 0.004f, 4);
    });
    return b.Build("Kitten Head");
}

MeshPtr TailMesh() {
    // Shared by the tube and the pale ball, so the ball stays on the tail's end if the curve is
    // changed.
    const Vec3 tip{0, 0.14f, -0.07f};
    MeshBuilder b;
    b.Use(kInked).Paint(kGinger).Tube(SmoothPath({{0, 0, 0}, {0, 0.01f, -0.06f}, {0, 0.07f, -0.09f}, tip}), 0.014f);
    return b.Paint(kChalk).Sphere(tip, 0.017f, 6).Build("Kitten Tail");
}

}  // namespace

void AddKitten(SchoolDay& day) {
    // Her camera knows it by this name.
    Node& node = day.GetScene().NewNode("Kitten");
    node.PlaceAt(day.World.Place("Kitten"));
    node.Add<MeshRenderer>(BodyMesh());
    node.Add<SphereCollider>(0.2f, Vec3(0, 0.15f, 0)).AsPassable();
    // The tail's curve starts at its own origin, so turning this node swings it from the root. The
    // root lies at z -0.1, just inside the body, whose back reaches -0.115.
    node.AddChild("Tail", {0, 0.03f, -0.1f}).Add<MeshRenderer>(TailMesh());
    auto& animation = node.Add<Animation>();
    animation.AlwaysAnimate = false;
    animation.Play("kittenTail");

    auto& kitten = node.Add<KittenScript>();
    // The height of 0.2 meets the top of the chest, which ends at 0.12 + 0.075 = 0.195.
    kitten.Head = node.AddChild("Head", {0, 0.2f, 0.03f});
    kitten.Head->Add<MeshRenderer>(HeadMesh());
    // One unit ahead of the kitten, and its child, so the point goes along when the kitten is
    // moved or turned.
    kitten.Target = node.AddChild("Target", kForward);
    day.Link(kitten.Zelvire);
}

}  // namespace zv
