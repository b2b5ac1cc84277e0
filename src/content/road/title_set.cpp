/*
 * Models the two title sets and two props from shapes computed in code. Each builder adds its
 * meshes beneath the node it receives, in that node's local coordinates, so the caller decides
 * where the result stands. The room's wall, width and ceiling constants serve both the mesh and
 * the indoor volume, which keeps them in step.
 */
#include "content/road/title_set.h"

#include "content/figures/hair.h"
#include "content/props/fittings.h"
#include "content/props/furniture.h"
#include "content/props/outdoors.h"
#include "content/road/staging.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/volumes.h"

namespace zv {
namespace {

constexpr float kWindowWall = 6;
constexpr float kHalfWidth = 7;
constexpr float kCeiling = 3.1f;

// One mesh holds the floor, ceiling, window wall and lawn. There are no side or back walls, so a
// camera turned far from +z looks out of the set.
MeshPtr RoomShell() {
    constexpr float kSill = 0.9f, kLintel = 2.75f, kBay = 1.4f;
    MeshBuilder b;
    // 40 planks of 0.35 make 14, the full width; a change to kHalfWidth needs a new count.
    for (int plank = 0; plank < 40; ++plank) {
        const float x = -kHalfWidth + plank * 0.35f;
        b.Paint(Color::Hex(paint::kPaleWood).Shaded(0.9f + 0.1f * Scatter(plank)))
            .Block({x, -0.1f, -2}, {x + 0.35f, 0, kWindowWall});
    }
    b.Paint(paint::kPaper).Block({-kHalfWidth, kLintel, kWindowWall}, {kHalfWidth, kCeiling, kWindowWall + 0.2f});
    b.Block({-kHalfWidth, kCeiling, -2}, {kHalfWidth, kCeiling + 0.2f, kWindowWall + 0.2f});
    b.Paint(paint::kMint).Block({-kHalfWidth, 0, kWindowWall}, {kHalfWidth, kSill, kWindowWall + 0.2f});
    b.Paint(paint::kWood).Box({0, kSill, kWindowWall}, {2 * kHalfWidth, 0.06f, 0.3f});
    b.Box({0, 0.06f, kWindowWall}, {2 * kHalfWidth, 0.12f, 0.06f});
    b.Paint(paint::kChalk).Box({0, 2.2f, kWindowWall + 0.1f}, {2 * kHalfWidth, 0.05f, 0.06f});
    // Eleven posts 1.4 apart run from -7 to exactly 7, and fill the height between sill and
    // lintel.
    b.Row(11, {kBay, 0, 0}, [&] {
        b.Box({-kHalfWidth, (kSill + kLintel) / 2, kWindowWall + 0.1f}, {0.08f, kLintel - kSill, 0.1f});
    });
    // The top lies at -0.5, which is also the foot height given to the trees and hedge outside.
    b.Paint(0x8DB872).Block({-60, -0.6f, kWindowWall + 0.2f}, {60, -0.5f, 80});
    return b.Build("TitleRoom");
}

}  // namespace

void BuildTitleRoom(Node& room) {
    room.AddChild("Shell").Add<MeshRenderer>(RoomShell());
    room.Add<IndoorVolume>(Bounds{{-kHalfWidth, -0.1f, -2}, {kHalfWidth, kCeiling + 0.1f, kWindowWall + 0.1f}});
    const auto desk = props::SchoolDesk(), chair = props::Chair();
    // The step from -0.6 to 1.7 is wider than the others and leaves an aisle, where the title
    // figure stands at x 0.5.
    for (const float x : {-3.6f, -2.1f, -0.6f, 1.7f, 3.2f}) {
        for (const float z : {3.5f, 4.9f}) {
            PlaceProp(room, desk, {x, 0, z}, 90);
            PlaceProp(room, chair, {x + 0.5f, 0, z}, -90);
        }
    }
    PlaceProp(room, props::FlowerVase(paint::kBlossom), {1.7f, props::kTableHeight, 3.5f});
    PlaceProp(room, props::Bunting(8), {0, 2.95f, kWindowWall - 0.2f}, 180);
    const auto drape = props::Drape(paint::kPaper, 0.6f, 1.9f);
    // The shift of 1.4 puts the drapes at -5.6, -1.4 and 2.8, each in front of a window post.
    for (const float x : {-4.2f, 0.0f, 4.2f}) PlaceProp(room, drape, {x - 1.4f, 2.8f, kWindowWall - 0.1f}, 180);
    for (int i = 0; i < 9; ++i) {
        // Adding 50 keeps these inputs to Scatter clear of the 0 to 39 used for the planks.
        const Vec3 foot(i * 4.4f - 17, -0.5f, 17 + 9 * Scatter(i + 50));
        PlaceProp(room, props::CherryTree(i % 3).Within(90), foot, i * 70.0f);
    }
    PlaceProp(room, props::Hedge(50).Within(90), {0, -0.5f, 30});
    AddFallingPetals(room, {1, 3, 9}, {14, 4}, 40);
    // Centred at z 3, inside the window wall at 6, while the denser fall above is centred outside
    // it.
    AddFallingPetals(room, {1.5f, 2.6f, 3}, {5, 3}, 4);
}

void BuildLoveSickHill(Node& hill) {
    MeshBuilder b;
    // Centre and radius cancel out, so the crest is at y 0. The ground drops away from there: at x
    // -5.5, z -7 it is about 0.3 down, hence the height of the second tree.
    b.Paint(0x77807A).Ellipsoid({0, -1.5f, -15}, {16, 1.5f, 16}, 24);
    hill.Add<MeshRenderer>(b.Build("Hill"));
    PlaceProp(hill, props::CherryTree(1), {1.6f, -0.1f, -9});
    PlaceProp(hill, props::CherryTree(2), {-5.5f, -0.3f, -7}, 80);
    PlaceProp(hill, props::StoneLantern(), {-1.6f, -0.05f, -11.5f});
    // Reaches what the hill holds so far; the petals below and a figure added by the caller keep
    // their own setting.
    for (Renderer* renderer : hill.GetAllInChildren<Renderer>()) renderer->CastShadows = false;
    AddFallingPetals(hill, {1, 3, -15}, {7, 7}, 26).StartColor = kRed;
    auto& moon = hill.AddChild("Moonlight", {1, 1.9f, -16.6f}).Add<Light>(LightType::Point);
    moon.Range = 5;
}

Node& AddKnife(Node& socket) {
    MeshBuilder b;
    b.Paint(paint::kInk).BevelBox(kZero, {0.02f, 0.03f, 0.11f}, 0.005f);
    // The outline is drawn along x and turned to run along z. It starts at 0.055, just where the
    // handle of length 0.11 ends.
    b.Paint(paint::kSteel).At(kZero, {0, -90, 0}, [&] {
        b.Extrude({{0.055f, 0.015f}, {0.26f, 0.015f}, {0.19f, -0.022f}, {0.055f, -0.03f}}, -0.002f, 0.002f);
    });
    Node& knife = socket.AddChild("Knife");
    knife.Add<MeshRenderer>(b.Build("Knife")).CastShadows = false;
    return knife;
}

Node& AddVictimHead(Node& parent, const Vec3& position) {
    constexpr int kRivalsHair = 20;
    // The list of hairdos must hold at least 21 entries.
    const Hairdo& hairdo = GirlsHairdos()[kRivalsHair];
    Node& head = parent.AddChild("VictimHead", position, {0, 60, 8});
    MeshBuilder b;
    b.Paint(0xE9DCD2).Ellipsoid({0, 0.11f, 0}, {0.1f, 0.125f, 0.105f}, 14);
    b.Paint(0xA3161F).Cylinder({0, -0.035f, -0.01f}, {0, 0.01f, -0.01f}, 0.036f);
    b.Paint(paint::kInk).MirrorX([&] { b.Box({0.042f, 0.095f, 0.096f}, {0.035f, 0.004f, 0.004f}); });
    head.Add<MeshRenderer>(b.Build("VictimHead")).CastShadows = false;
    head.AddChild("Hair").Add<MeshRenderer>(HairMesh(hairdo)).CastShadows = false;
    return head;
}

}  // namespace zv
