/*
 * Models in code the things that figures hold, carry or wear. The table kProps gives each Prop its
 * name, its modelling function and the distance at which it is culled. AddProp reads that row and
 * hangs the mesh from PropMesh on a hidden node; PropMesh builds each mesh at the first request
 * and shares it afterwards. The toy skeleton is no row of the table: it is skinned to all bones
 * through BuildSkinned.
 */
#include "content/figures/props.h"

#include "content/figures/figure.h"
#include "content/figures/memo.h"
#include "content/figures/sculpt.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

using namespace palette;
const Color kLeather = Color::Hex(0x8A5636);
// Shared by the full satchel and its simple distant box, so that the two fill the same space.
constexpr Vec3 kSatchelCentre(0, -0.075f, -0.138f), kSatchelSize(0.25f, 0.19f, 0.085f);

// The colour comes from the texture of slot 0 and the vertices stay white, so putting another
// texture in that slot changes the whole look of the cover.
MeshBuilder& Cover(MeshBuilder& b, Color color) {
    return b.Slot(0, {.MainTexture = Texture::Solid(color)}).Paint(kWhite);
}

void Handset(MeshBuilder& b, Color shell) {
    Cover(b, shell).BevelBox({0, 0, 0.025f}, {0.01f, 0.064f, 0.125f}, 0.003f);
    // The shell's face is at x = -0.005, so the screen floats 0.0005 in front of it and the two do
    // not flicker through each other.
    b.Slot(1, {}).Paint(kSky).Glow().Panel({-0.0055f, 0, 0.025f}, {0.11f, 0.054f}, -kRight);
    // Glow stays set for the shapes that follow, so it is put back to 0 before the lens.
    b.Paint(kInk).Glow(0).Disc({0.0055f, 0.016f, 0.072f}, 0.007f, kRight, 6);
}

/// Open, lying on the palm.
void Book(MeshBuilder& b) {
    // Each half is 0.124 wide and centred 0.062 from the spine, so the two meet at y = 0, where
    // they tilt by 16 degrees in opposite ways. The pages end at 0.115 and leave a rim of cover.
    for (const float side : {-1.0f, 1.0f}) {
        b.At({}, {0, 0, side * 16}, [&] {
            Cover(b, Color::Hex(0x4A3768)).Box({0, side * 0.062f, 0.04f}, {0.005f, 0.124f, 0.18f});
            b.Slot(1, {}).Paint(kPaper).Box({-0.007f, side * 0.058f, 0.04f}, {0.01f, 0.114f, 0.168f});
            // The first line of print is at z = -0.012 and four steps of 0.026 bring the fifth to
            // 0.092, evenly about the middle of the page at 0.04.
            b.Paint(0xB5AEA6).Row(5, {0, 0, 0.026f}, [&] {
                b.Panel({-0.0125f, side * 0.06f, -0.012f}, {0.005f, 0.085f}, -kRight);
            });
        });
    }
}

// The box stands on y = 0. Its food rises to 0.045 + 0.009 = 0.054, just under the top of the Lid
// at 0.057, which is modelled around the same origin and so closes over it.
void Bento(MeshBuilder& b) {
    b.Paint(kVermilion).BevelBox({0, 0.02f, 0}, {0.15f, 0.04f, 0.1f}, 0.008f);
    b.Paint(kWhite)
        .Box({-0.032f, 0.04f, 0}, {0.068f, 0.008f, 0.082f})
        .Paint(kVermilion)
        .Sphere({-0.032f, 0.045f, 0}, 0.009f, 4);
    b.Paint(kGold)
        .Box({0.037f, 0.042f, 0.022f}, {0.056f, 0.012f, 0.034f})
        .Paint(kLeaf)
        .Ellipsoid({0.037f, 0.042f, -0.02f}, {0.028f, 0.012f, 0.019f}, 5);
}

/// In the space of the upper spine's bone, as is the diary.
void SatchelBag(MeshBuilder& b) {
    b.Use({.Shader = Shader::ToonOutline}).Paint(kLeather).BevelBox(kSatchelCentre, kSatchelSize, 0.018f);
    // The flap starts inside the bag, whose outer face is at z = -0.138 - 0.0425 = -0.1805, and
    // stands out from it by 0.0065. The buckles lie another 0.001 further out.
    b.Paint(kLeather.Shaded(0.8f))
        .Extrude({{-0.118f, 0.008f},
                  {0.118f, 0.008f},
                  {0.118f, -0.07f},
                  {0.09f, -0.098f},
                  {-0.09f, -0.098f},
                  {-0.118f, -0.07f}},
                 -0.187f, -0.17f);
    b.MirrorX([&] { b.Paint(kGold).Panel({0.06f, -0.092f, -0.188f}, {0.022f, 0.032f}); });
}

void Satchel(MeshBuilder& b) {
    SatchelBag(b);
    b.MirrorX([&] {
        // One edge of a strap at the given x: from the bag up over the shoulder at y = 0.122, then
        // down the chest, swinging outwards by 0.032 at the end. Two such edges 0.02 apart make
        // the ribbon.
        const auto strap = [](float x) {
            return std::vector<Vec3>{{x, 0.01f, -0.11f},  {x, 0.096f, -0.068f},        {x, 0.122f, -0.005f},
                                     {x, 0.094f, 0.064f}, {x + 0.008f, 0.02f, 0.084f}, {x + 0.032f, -0.07f, 0.06f}};
        };
        b.Paint(kLeather.Shaded(0.8f));
        const std::vector<Vec3> inner = strap(0.088f), outer = strap(0.108f);
        // Each piece of the strap is a strip of its own, because its outward direction is the sum
        // of its two ends, which points from the bone through the middle of the piece. Strip uses
        // only the sign of the facing, so the length of that sum does not matter. The second pass
        // reverses the direction to make the strap visible from inside as well.
        for (size_t i = 0; i + 1 < inner.size(); ++i) {
            for (const float side : {1.0f, -1.0f})
                Strip(b, {inner[i], inner[i + 1]}, {outer[i], outer[i + 1]}, side * (inner[i] + inner[i + 1]));
        }
    });
}

void Diary(MeshBuilder& b) {
    // The satchel's top is at y = 0.02, so the lower part of the diary is sunk in the bag and the
    // rest looks out, tilted by 7 degrees.
    b.At({0.01f, 0.04f, -0.16f}, {0, 0, -7}, [&] {
        // The pages are smaller than the cover but shifted right and up, so on those two edges
        // they pass it by 0.0015 (0.069 against 0.0675 at the right) and show.
        b.Paint(kBlossom)
            .Box({}, {0.135f, 0.13f, 0.026f})
            .Paint(kPaper)
            .Box({0.004f, 0.002f, 0}, {0.13f, 0.129f, 0.017f});
        b.Paint(kVermilion)
            .Panel({-0.055f, 0, -0.0135f}, {0.022f, 0.13f})
            .Paint(kGold)
            .Disc({0.012f, 0.022f, -0.0135f}, 0.017f, -kForward, 5);
    });
}

// Each pair is a radius and a height above the lower end. The folds come from the radius swinging
// between about 0.05 and 0.063.
void LooseSock(MeshBuilder& b) {
    b.Paint(kWhite).Lathe({0, -0.375f, -0.003f},
                          {{0.04f, -0.005f},
                           {0.061f, 0.02f},
                           {0.052f, 0.05f},
                           {0.063f, 0.085f},
                           {0.054f, 0.125f},
                           {0.063f, 0.17f},
                           {0.05f, 0.25f}},
                          8);
}

// A row is found by the number of its Prop, without a check, so the rows must stand in the order
// of the enum. Name serves both the mesh and, by default, the node. Model is a plain function
// pointer, so a lambda given for it cannot capture anything.
struct PropModel {
    std::string_view Name;
    void (*Model)(MeshBuilder&);
    float CullDistance = 15;
};

// clang-format off
constexpr PropModel kProps[] = {
    {"SmartPhone", [](MeshBuilder& b) { Handset(b, kLeaf); }},
    {"Phone", [](MeshBuilder& b) { Handset(b, kBlossom); }},
    {"Book", Book, 25},
    {"Pen", [](MeshBuilder& b) { b.Paint(kGold).Cylinder({0, -0.03f, 0.02f}, {0, 0.07f, 0.06f}, 0.005f, 5).Paint(kInk).Cone({0, -0.03f, 0.02f}, {0, -0.05f, 0.012f}, 0.005f, 0, 5); }},
    {"Chopstick", [](MeshBuilder& b) { b.Paint(kWood).Cone({0, 0.05f, 0.04f}, {0, -0.13f, 0.02f}, 0.004f, 0.002f, 4); }},
    {"Bento", Bento},
    {"Lid", [](MeshBuilder& b) { b.Paint(kInk).BevelBox({0, 0.048f, 0}, {0.156f, 0.018f, 0.106f}, 0.006f); }},
    {"Scrubber", [](MeshBuilder& b) { b.Paint(kGold).BevelBox({-0.005f, 0, 0}, {0.035f, 0.11f, 0.075f}, 0.008f).Paint(kLeaf).Box({-0.026f, 0, 0}, {0.008f, 0.104f, 0.07f}); }},
    {"Eraser", [](MeshBuilder& b) { b.Paint(kWood).BevelBox({}, {0.025f, 0.13f, 0.055f}, 0.005f).Paint(kInk).Box({-0.018f, 0, 0}, {0.012f, 0.125f, 0.05f}); }},
    {"Note", [](MeshBuilder& b) { b.Paint(kPaper).Box({0, -0.04f, 0.02f}, {0.003f, 0.12f, 0.08f}).Paint(kVermilion).Ellipsoid({0, -0.05f, 0.02f}, {0.003f, 0.012f, 0.012f}, 5); }},
    {"Cigarette", [](MeshBuilder& b) { b.Paint(kWhite).Cylinder({0.03f, -0.03f, 0.015f}, {-0.04f, -0.03f, 0.015f}, 0.004f, 5); }},
    {"Lighter", [](MeshBuilder& b) { b.Paint(kVermilion).Box({0, 0, 0.02f}, {0.012f, 0.022f, 0.06f}).Paint(0xC9CEDA).Box({0, 0, 0.056f}, {0.011f, 0.02f, 0.012f}); }},
    {"Bat", [](MeshBuilder& b) { b.Paint(kWood).Tube({{0, 0, -0.08f}, {0, 0, 0.15f}, {0, 0, 0.4f}, {0, 0, 0.68f}}, {0.015f, 0.016f, 0.03f, 0.034f}, 7); }, 40},
    {"Earpiece", [](MeshBuilder& b) { b.Paint(kInk).Sphere({}, 0.012f, 5).Cylinder({}, {-0.008f, -0.02f, 0.04f}, 0.003f, 4); }},
    {"Armband", [](MeshBuilder& b) { b.Paint(kVermilion).Cylinder({-0.035f, 0, 0}, {0.035f, 0, 0}, 0.047f, 8).Paint(kPaper).Cylinder({-0.008f, 0, 0}, {0.008f, 0, 0}, 0.048f, 8); }, 25},
    {"Satchel", Satchel, 30},
    {"Diary", Diary},
    {"LooseSock", LooseSock, 22},
    {"Charm", [](MeshBuilder& b) { b.Paint(kVermilion).Cylinder({}, {0.008f, -0.04f, 0}, 0.002f, 3).Paint(kGold).Ellipsoid({0.01f, -0.06f, 0}, {0.01f, 0.024f, 0.02f}, 5); }},
    {"Headset", [](MeshBuilder& b) { b.Paint(kVermilion).Cylinder({-0.004f, 0, 0}, {0.016f, 0, 0}, 0.03f, 8).Paint(kInk).Cylinder({0.012f, -0.012f, 0.012f}, {-0.07f, -0.07f, 0.085f}, 0.0035f, 4).Sphere({-0.07f, -0.07f, 0.085f}, 0.009f, 5); }},
    {"SetDownSatchel", SatchelBag, 30},
};
// clang-format on

void ModelToySkeleton(MeshBuilder& b, Detail detail) {
    using enum Bone;
    const int sides = ByDetail(detail, 6, 4, 3);
    // The whole capsule is bound to the bone it starts from, so it stays rigid and turns with that
    // joint alone.
    const auto limb = [&](Bone from, Bone to, float radius) {
        b.Bone(Index(from)).Capsule(RestOf(from).Position, RestOf(to).Position, radius, sides);
    };
    b.Slot(0, {.Shader = Shader::ToonOutline}).Paint(kPaper);
    for (const float side : {-1.0f, 1.0f}) {
        // The pairs name the right side only; for side = -1 OnSide swaps both ends for their left
        // twins.
        for (const auto& [from, to] : {std::pair(RightUpLeg, RightLeg),
                                       {RightLeg, RightFoot},
                                       {RightFoot, RightToes},
                                       {RightShoulder, RightArm},
                                       {RightArm, RightForeArm},
                                       {RightForeArm, RightHand},
                                       {RightHand, RightHandMiddle3}}) {
            limb(OnSide(from, side), OnSide(to, side), 0.018f);
        }
    }
    // The trunk is two stiff pieces: the first follows the hips and the second Spine2, so a bend
    // of Spine or Spine1 alone does not curve the lower one.
    limb(Hips, Spine2, 0.018f);
    limb(Spine2, Head, 0.018f);
    b.Bone(Index(Hips)).Torus({0, 0.86f, 0}, 0.07f, 0.025f, sides + 2, 3);
    // The ribs lie at heights 1.1, 1.155 and 1.21.
    b.Bone(Index(Spine3)).Row(3, {0, 0.055f, 0}, [&] { b.Torus({0, 1.1f, 0}, 0.085f, 0.012f, sides + 2, 3); });
    b.Bone(Index(Head)).Sphere({0, 1.49f, -0.005f}, 0.103f, sides + 4).Box({0, 1.385f, 0.04f}, {0.09f, 0.05f, 0.08f});
    b.Paint(kInk).MirrorX([&] { b.Sphere({0.04f, 1.465f, 0.07f}, 0.028f, sides); });
}

}  // namespace

MeshPtr PropMesh(Prop prop) {
    const auto build = [&]() -> MeshPtr {
        const PropModel& model = kProps[static_cast<int>(prop)];
        MeshBuilder b;
        model.Model(b);
        std::shared_ptr<Mesh> mesh = b.Build(std::string(model.Name));
        // From kMiddleDistance on, a plain box stands in for the satchel.
        if (prop == Prop::Satchel || prop == Prop::SetDownSatchel)
            mesh->AddLod(kMiddleDistance, b.Paint(kLeather).Box(kSatchelCentre, kSatchelSize).Build());
        return mesh;
    };
    // The prop is the only input of the build and therefore the whole key. Another input would
    // have to join the key, or the first mesh made would be returned for all its values.
    return Memo(build, prop);
}

Node& AddProp(Node& parent, Prop prop, const Vec3& position, const Vec3& euler, std::string_view name) {
    const PropModel& model = kProps[static_cast<int>(prop)];
    Node& node = parent.AddChild(name.empty() ? model.Name : name, position, euler).SetActive(false);
    // The mesh is shared by all nodes with this prop, so a change to it would show on each of
    // them; the cull distance is passed per node.
    AddWornMesh(node, PropMesh(prop), model.CullDistance);
    return node;
}

MeshPtr ToySkeletonMesh() {
    // With no keys the memo holds a single mesh. The zero origin leaves the vertices where they
    // were modelled.
    return Memo([] { return BuildSkinned("ToySkeleton", AllBones(), {}, ModelToySkeleton); });
}

}  // namespace zv
