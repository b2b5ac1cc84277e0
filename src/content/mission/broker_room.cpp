/*
 * Builds a closed-in room with glowing screens and a figure standing before them, and returns the
 * nodes of her body that a caller can move. Floor, walls and ceiling are one mesh, the screens
 * another, and the furniture is placed as separate props. The desk, screens, keyboard and light
 * are set out from the same desk depth, so they move together when it changes. The side towards -z
 * has no wall, which leaves the room open to a view from there.
 */
#include "content/mission/broker_room.h"

#include "content/figures/figure.h"
#include "content/props/equipment.h"
#include "content/props/furniture.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/volumes.h"
#include "engine/scene/scene.h"

namespace zv {
namespace {

// The floor is at y = 0 and the room runs along z, with the screens at the far, positive end. The
// floor's 16 boards of 0.4 make up exactly twice kHalfWidth, so a new width needs a new count of
// boards.
constexpr float kBackWall = 5.6f, kHalfWidth = 3.2f, kCeiling = 2.8f, kFrontWall = -6;
constexpr float kDeskZ = 4.75f;
constexpr uint32_t kWall = 0x2B3247, kFloorBoards = 0x3A3444, kScreenGlow = 0x5FF0D0;
constexpr Vec3 kBrokerAt{0.45f, 0, 4.05f};

MeshPtr RoomShell() {
    MeshBuilder b;
    for (int board = 0; board < 16; ++board) {
        const float x = -kHalfWidth + board * 0.4f;
        b.Paint(Color::Hex(kFloorBoards).Shaded(0.85f + 0.15f * Scatter(board)))
            .Block({x, -0.1f, kFrontWall}, {x + 0.4f, 0, kBackWall});
    }
    b.Paint(kWall).Block({-kHalfWidth, 0, kBackWall}, {kHalfWidth, kCeiling, kBackWall + 0.2f});
    b.MirrorX([&] { b.Block({kHalfWidth, 0, kFrontWall}, {kHalfWidth + 0.2f, kCeiling, kBackWall}); });
    b.Paint(Color::Hex(kWall).Shaded(0.7f))
        .Block({-kHalfWidth, kCeiling, kFrontWall}, {kHalfWidth, kCeiling + 0.2f, kBackWall});
    b.Paint(paint::kInk).Box({0, 0.06f, kBackWall - 0.02f}, {2 * kHalfWidth, 0.12f, 0.04f});
    // A corkboard of photographs joined by red string, over the screens.
    b.Paint(paint::kDarkWood).Box({-1.5f, 1.85f, kBackWall - 0.03f}, {1.5f, 1, 0.04f});
    for (int i = 0; i < 7; ++i) {
        // Seven pictures from x = -2.1 to -0.9, on a board that spans -2.25 to -0.75. The board's
        // face is 0.05 off the wall, so 0.06 puts them just before it.
        const Vec3 at{-2.1f + 0.2f * i, 1.85f + 0.3f * (Scatter(i) - 0.5f), kBackWall - 0.06f};
        b.Paint(i % 3 ? paint::kPaper : paint::kBlossom).Panel(at, {0.16f, 0.2f}, {0, 0, -1});
        b.Paint(paint::kVermilion).Sphere(at + Vec3(0, 0.08f, -0.01f), 0.012f, 5);
        if (i > 0) {
            // The pin before is worked out again instead of being kept, so this must match the
            // formula above: the same height plus the pin's 0.08, and 0.06 + 0.015 = 0.075 off the
            // wall. It relies on Scatter giving the same value for the same number.
            const Vec3 before{-2.1f + 0.2f * (i - 1), 1.85f + 0.3f * (Scatter(i - 1) - 0.5f) + 0.08f,
                              kBackWall - 0.075f};
            b.Cylinder(before, at + Vec3(0, 0.08f, -0.015f), 0.003f, 4);
        }
    }
    // Cables down the wall.
    b.Paint(paint::kInk);
    for (const float x : {0.2f, 0.32f, 1.2f})
        b.Cylinder({x, 0.02f, kBackWall - 0.05f}, {x, kCeiling, kBackWall - 0.05f}, 0.012f, 5);
    return b.Build("BrokerRoom");
}

/// Three screens on her desk, glowing the colour of her glasses.
MeshPtr ScreenWall() {
    MeshBuilder b;
    // Works in the screen's own space, its front towards -z, so Push needs its Pop before the next
    // one. The layers stand slightly apart to keep them from flickering through each other: casing
    // at 0.005, picture at -0.001, lines of text at -0.003.
    const auto screen = [&](Vec3 centre, Vec2 size, float yaw) {
        b.Push(centre, {0, yaw, 0});
        b.Paint(paint::kInk).BevelBox({0, 0, 0.03f}, {size.x + 0.05f, size.y + 0.05f, 0.05f}, 0.01f);
        b.Paint(0x123A40).Glow(0.6f).Panel({0, 0, -0.001f}, size, {0, 0, -1});
        b.Paint(kScreenGlow).Glow(1);
        for (int line = 0; line < 6; ++line) {
            // The screen's x goes into the number for Scatter, so screens side by side show
            // different text; the two at x = 0.45 share one pattern.
            const float width = size.x * (0.3f + 0.5f * Scatter(line + static_cast<int>(centre.x * 10)));
            // Adding half the width keeps the left ends in line, 0.04 in from the border, however
            // long a line is.
            b.Panel({-size.x / 2 + 0.04f + width / 2, size.y / 2 - 0.06f - line * size.y / 7, -0.003f}, {width, 0.012f},
                    {0, 0, -1});
        }
        // Without this the stand, and the casing of the next screen, would glow as well.
        b.Glow(0);
        b.Paint(paint::kInk).Cylinder({0, -size.y / 2, 0.04f}, {0, -size.y / 2 - 0.14f, 0.04f}, 0.02f);
        b.Pop();
    };
    const float top = props::kTableHeight + 0.17f;
    screen({0.45f, top + 0.28f, kDeskZ + 0.2f}, {0.62f, 0.38f}, 0);
    // The outer screens stand 0.75 to either side of the middle one and turn inwards, towards the
    // broker.
    screen({-0.3f, top + 0.25f, kDeskZ + 0.05f}, {0.5f, 0.32f}, -28);
    screen({1.2f, top + 0.25f, kDeskZ + 0.05f}, {0.5f, 0.32f}, 28);
    screen({0.45f, top + 0.72f, kDeskZ + 0.24f}, {0.5f, 0.3f}, 0);
    b.Paint(paint::kSlate)
        .BevelBox({0.45f, props::kTableHeight + 0.015f, kDeskZ - 0.18f}, {0.5f, 0.02f, 0.16f}, 0.005f);
    return b.Build("BrokerScreens");
}

/// Her glasses shine like the screens, the way her picture on the phone shows her.
MeshPtr Glasses() {
    MeshBuilder b;
    b.Paint(kScreenGlow).Glow(1);
    b.MirrorX([&] { b.BevelBox({0.034f, 0, 0.012f}, {0.05f, 0.028f, 0.006f}, 0.004f); });
    // The bridge reaches 0.01 from the middle and the lenses begin at 0.009, so they overlap
    // slightly.
    b.Glow(0).Paint(paint::kInk).Box({0, 0.008f, 0.012f}, {0.02f, 0.006f, 0.006f});
    return b.Build("BrokerGlasses");
}

}  // namespace

BrokerFigure BuildBrokerRoom(Scene& scene) {
    Node& room = scene.NewNode("BrokerRoom");
    room.AddChild("Shell").Add<MeshRenderer>(RoomShell());
    room.AddChild("Screens").Add<MeshRenderer>(ScreenWall());
    room.Add<IndoorVolume>(Bounds{{-kHalfWidth, -0.1f, kFrontWall}, {kHalfWidth, kCeiling + 0.1f, kBackWall + 0.1f}});
    PlaceProp(room, props::OfficeDesk(paint::kDarkWood, paint::kInk, 2.2f), {0.45f, 0, kDeskZ}, 180);
    PlaceProp(room, props::FilingCabinet(), {-2.6f, 0, kBackWall - 0.4f}, 180);
    PlaceProp(room, props::Cartons(), {2.6f, 0, kBackWall - 0.5f}, 160);
    PlaceProp(room, props::Papers(1), {-0.45f, props::kTableHeight, kDeskZ - 0.1f}, 20);

    // Between the broker at z = 4.05 and the screens, so that their colour falls on her front and
    // she stands dark against it.
    auto& glow = room.AddChild("ScreenLight", {0.45f, 1.3f, kDeskZ - 0.3f}).Add<Light>(LightType::Point);
    glow.Tint = Color::Hex(kScreenGlow);
    glow.Range = 4.5f;
    glow.Intensity = 1.4f;
    auto& lamp = room.AddChild("Lamp", {-0.6f, 2.5f, 1}).Add<Light>(LightType::Point);
    lamp.Tint = Color::Hex(0xF4C66A);
    lamp.Range = 6;
    lamp.Intensity = 0.8f;

    const Look look{.Wearer = Wearer::Girl,
                    .Outfit = Outfit::Uniform1,
                    .Hair = &GirlsHairdos()[12],
                    .HairColor = {0.5f, 0.5f, 0.5f},
                    .EyeColor = Color::Hex(kScreenGlow),
                    .Face = FaceType::Round,
                    .Footwear = Footwear::Socks};
    // A node of the scene and not of the room, so moving the room would leave her behind.
    Node& root = scene.NewNode("VuvoZovi", kBrokerAt);
    const Figure figure = BuildFigure(root, look);
    // Under the eyes' node, so the glasses go wherever her head turns.
    figure.Eyes->AddChild("Glasses").Add<MeshRenderer>(Glasses());
    return {root, figure[Bone::Neck], figure[Bone::Head]};
}

}  // namespace zv
