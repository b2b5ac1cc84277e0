/*
 * Builds a fixed scene for tests to draw: a sun, a ground, a furnished building, a row of trees
 * and a chosen number of figures. BuildStageSet makes the desk, tree and pawn meshes once and
 * shares them among many nodes, while AddRoom builds a mesh for each room. Positions come from the
 * loop counters and not from chance, so the same count gives the same scene.
 */
#include "engine/render/stage_set.h"

#include "engine/render/contact_shadow.h"
#include "engine/render/highlighter.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/volumes.h"

namespace zv {
namespace {

// 3 * 6 * 2 = 36 rooms, in a building 60 wide, 12 high and 20 deep.
constexpr int kFloors = 3, kRoomsAcross = 6, kRoomsDeep = 2;
constexpr float kRoomSide = 10, kFloorHeight = 4, kWall = 0.2f;

MeshPtr Desk() {
    MeshBuilder b;
    b.Paint(palette::kWood).BevelBox({0, 0.74f, 0}, {0.7f, 0.04f, 0.5f}, 0.012f);
    b.BevelBox({0, 0.42f, -0.5f}, {0.38f, 0.03f, 0.36f}, 0.01f)
        .BevelBox({0, 0.72f, -0.68f}, {0.38f, 0.18f, 0.03f}, 0.01f);
    // Only the parts on one side are written out, and the mirror adds those at negative x.
    b.Paint(palette::kTeal).MirrorX([&] {
        b.Tube({{0.3f, 0, 0.2f}, {0.3f, 0.7f, 0.2f}, {0.3f, 0.7f, -0.2f}, {0.3f, 0, -0.2f}}, 0.016f, 4);
        b.Cylinder({0.17f, 0, -0.68f}, {0.17f, 0.7f, -0.68f}, 0.014f, 4)
            .Cylinder({0.17f, 0, -0.35f}, {0.17f, 0.41f, -0.35f}, 0.014f, 4);
    });
    auto desk = b.FloorShadow({0, 0, -0.22f}, {0.7f, 1}).Build("Desk");
    // From 12 units on, two plain boxes stand in for the whole desk. The builder is used again
    // here, which relies on Build having left it empty.
    desk->AddLod(12, b.Paint(palette::kWood)
                         .Box({0, 0.74f, 0}, {0.7f, 0.04f, 0.5f})
                         .Box({0, 0.6f, -0.68f}, {0.38f, 0.4f, 0.03f})
                         .Build());
    return desk;
}

MeshPtr Tree() {
    MeshBuilder b;
    b.Paint(0x7A5540).Tube(SmoothPath({{0, 0, 0}, {0.2f, 1.5f, 0}, {-0.1f, 3, 0.1f}}, 2), {0.3f, 0.14f});
    b.Paint(palette::kBlossom).Ellipsoid({0, 4.3f, 0}, {1.8f, 1.4f, 1.8f});
    // One lower clump 1.4 from the trunk is repeated at four quarter turns around it.
    b.Radial(4, [&] { b.Ellipsoid({1.4f, 3.4f, 0}, {1.3f, 0.95f, 1.3f}, 8); });
    return b.Build("Tree");
}

/// A pawn that bends at its middle, in three slots as the game's figures are.
std::shared_ptr<Mesh> Pawn(int sides) {
    const Material inked{.Shader = Shader::ToonOutline};
    MeshBuilder b;
    std::vector<LoftRing> rings;
    // Runs to sides inclusive so that the last ring reaches the full height of 1.3. Halfway up,
    // the radius is 0.2 and both bones pull equally.
    for (int i = 0; i <= sides; ++i) {
        const float along = static_cast<float>(i) / sides;
        rings.push_back(LoftRing::Ellipse({0, along * 1.3f, 0}, Vec2(0.3f - 0.2f * along), sides));
        rings.back().Skin = BoneWeights::Two(0, 1, along);
    }
    b.Slot(0, inked).Paint(palette::kTeal).Loft(rings).Bone(1);
    // The collar and head follow bone 1 alone. A ring needs at least 3 sides, and 8 / 3 would give
    // 2.
    b.Slot(1, inked).Paint(palette::kVermilion).Torus({0, 1.28f, 0}, 0.11f, 0.04f, sides, std::max(3, sides / 3));
    b.Slot(2, {.Shader = Shader::ToonOutline, .Tint = palette::kPaper})
        .Paint(kWhite)
        .Sphere({0, 1.47f, 0}, 0.16f, sides);
    auto pawn = b.Build("Pawn");
    // The second pose undoes the 0.8 by which BuildStageSet raises the Chest node, so an unbent
    // pawn keeps its shape. The two heights must change together.
    pawn->BindPoses = {Mat4(1), Compose({0, -0.8f, 0}, kNoRotation)};
    return pawn;
}

void AddRoom(Node& room, const MeshPtr& desk) {
    MeshBuilder b;
    // Each block also hides what is behind it, with the same bounds. The glass, floor and lamps
    // are drawn without this, so the view through the windows stays open.
    const auto solid = [&](const Color& color, Vec3 min, Vec3 max) {
        b.Paint(color).Block(min, max);
        room.Add<Occluder>(Bounds{min, max});
    };
    const float side = kRoomSide, top = kFloorHeight - kWall;
    // Raised by 0.01 because the slab of the storey below ends at exactly this height, and two
    // faces in one plane would flicker.
    b.Paint(0xD8B484).Panel({side / 2, 0.01f, side / 2}, Vec2(side), kUp);
    solid(palette::kPaper, {0, top, 0}, {side, kFloorHeight, side});
    for (const float x : {0.0f, side - kWall}) solid(palette::kPaper, {x, 0, kWall}, {x + kWall, top, side - kWall});
    solid(palette::kPaper, {0, 0, side - kWall}, {side, top, side});
    solid(Color::Hex(0x9CC4BD), {0, 0, 0}, {side, 1, kWall});
    solid(palette::kPaper, {0, 3, 0}, {side, top, kWall});
    // Four posts of 0.7 leave three windows 2.4 wide, between the sill at 1 and the lintel at 3.
    // The last post ends at 9.3 + 0.7 = 10, the room's full side.
    for (const float x : {0.0f, 3.1f, 6.2f, 9.3f}) solid(palette::kPaper, {x, 1, 0}, {x + 0.7f, 3, kWall});
    b.Paint(0x2E5548).Panel({side / 2, 1.8f, side - kWall - 0.02f}, {4, 1.3f});
    // Glow is set back to 0 so that the glass built next does not shine.
    b.Paint(kWhite).Glow().Row(2, {4, 0, 0}, [&] { b.Box({3, top, 5}, {0.3f, 0.1f, 3}); }).Glow(0);
    b.Use({.Shader = Shader::Transparent})
        .Paint(palette::kSky.WithAlpha(0.3f))
        .Panel({side / 2, 2, kWall / 2}, {side, 2});
    room.Add<MeshRenderer>(b.Build("Room"));

    for (int i = 0; i < 15; ++i)
        room.AddChild("Desk", {1.8f + 1.6f * (i % 5), 0, 3 + 1.8f * (i / 5)}).Add<MeshRenderer>(desk);
}

}  // namespace

void BuildStageSet(Scene& scene, int figures) {
    scene.NewNode("Sun", kZero, {42, 35, 0}).Add<Light>();
    MeshBuilder b;
    b.Paint(palette::kLeaf).Panel({0, -0.02f, 0}, {600, 600}, kUp).Paint(0xE3D3B4).Panel({0, 0, -25}, {9, 50}, kUp);
    scene.NewNode("Ground").Add<MeshRenderer>(b.Build());

    Node& building = scene.NewNode("Building", {-kRoomSide * kRoomsAcross / 2, 0, 0});
    const Vec3 size(kRoomsAcross * kRoomSide, kFloors * kFloorHeight, kRoomsDeep * kRoomSide);
    building.Add<IndoorVolume>(Bounds{Vec3(0.1f, 0, 0.1f), size - 0.1f});
    const MeshPtr desk = Desk(), tree = Tree();
    for (int i = 0; i < kFloors * kRoomsAcross * kRoomsDeep; ++i) {
        // Counts across first, then up, then back: room 20 is cell {2, 0, 1} and stands at {20, 0,
        // 10} in the building.
        const Vec3 cell(i % kRoomsAcross, i / kRoomsAcross % kFloors, i / (kRoomsAcross * kFloors));
        AddRoom(building.AddChild("Room", cell * Vec3(kRoomSide, kFloorHeight, kRoomSide)), desk);
    }
    for (int i = 0; i < 16; ++i)
        scene.NewNode("Tree", {i % 2 ? 8 : -8, 0, -7 - 2.7f * i}, {0, 50 * i, 0}).Add<MeshRenderer>(tree);

    // The coarser pawns have the same slots and bones, so one set of materials and nodes serves at
    // each distance.
    auto pawn = Pawn(28);
    pawn->AddLod(8, Pawn(15));
    pawn->AddLod(20, Pawn(8));
    for (int i = 0; i < figures; ++i) {
        const Vec3 outside(Repeat(i * 2.47f, 12) - 6, 0, -3 - 0.36f * i);
        // Odd figures stand outside and even ones inside. Figure 2 gets x = 14.6 - 28 = -13.4, y =
        // 8 on the top storey and z = 3.5. z stays at or below 7.5, which keeps them in the front
        // rooms.
        const Vec3 inside(Repeat(i * 7.3f, 56) - 28, i % 3 * kFloorHeight, 1.5f + i % 7);
        Node& figure = scene.NewNode("Figure", i % 2 ? outside : inside);
        // The order of the nodes is that of the bind poses: the figure itself is bone 0 and Chest
        // is bone 1.
        figure.Add<SkinnedMeshRenderer>(
            pawn, Array<Ref<Node>>{figure, figure.AddChild("Chest", {0, 0.8f, 0}, {i % 5 * 6, 0, i % 3 * 5})});
        figure.Add<ContactShadow>(0.55f);
        figure.Add<Highlighter>();
    }
}

}  // namespace zv
