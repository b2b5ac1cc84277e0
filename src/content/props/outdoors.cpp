/*
 * Builds the meshes of street, garden and roof furniture from simple shapes, each standing on y =
 * 0 at its own origin and passed through Finish. Many add Solid boxes that are smaller than the
 * visible shape, so that one can walk under a roof or close to a post. Within gets a larger number
 * for bigger pieces, from 40 for a bicycle to 500 for a house. Paint and Glow last until changed,
 * so glowing parts come after the plain ones or set their own paint.
 */
#include "content/props/outdoors.h"

namespace zv::props {

using namespace paint;

SetPiece LampPost() {
    MeshBuilder b;
    b.Paint(kSlate)
        .Lathe({}, {{0.13f, 0}, {0.055f, 0.6f}, {0.045f, 3.1f}}, 5)
        .Cone({0, 3.5f, 0}, {0, 3.72f, 0}, 0.32f, 0, 4);
    // The lamp widens from the top of the post at 3.1 to the underside of the roof at 3.5. Glow
    // comes last so that post and roof stay unlit.
    b.Glow().Paint(kLamp).Cone({0, 3.1f, 0}, {0, 3.5f, 0}, 0.13f, 0.22f, 4);
    return Finish(b, "Lamp Post").Solid({0.2f, 3, 0.2f}).Within(90);
}

SetPiece StoneLantern() {
    MeshBuilder b;
    b.Flat().Paint(kStone).Lathe({}, {{0.35f, 0}, {0.15f, 0.18f}, {0.13f, 0.75f}, {0.33f, 0.9f}, {0, 0.9f}}, 6);
    b.Cone({0, 1.18f, 0}, {0, 1.55f, 0}, 0.48f, 0.03f, 6);
    // This fills the gap between the base, which ends at 0.9, and the roof, which starts at 1.18.
    b.Glow(0.8f).Paint(0xFFDF9A).Cylinder({0, 0.9f, 0}, {0, 1.18f, 0}, 0.18f, 6);
    return Finish(b, "Stone Lantern").Solid({0.5f, 1.5f, 0.5f}).Within(70);
}

SetPiece Fountain(float radius) {
    constexpr uint32_t kMarble = 0xE9E0CF;
    const float inner = radius - 0.3f;
    MeshBuilder b;
    // The profile runs up the outside, over the rim and down the inner wall to 0.2, below the
    // water at 0.36. The water disc is 2 cm wider than that wall, which hides its edge.
    b.Paint(kMarble).Lathe(
        {},
        {{radius - 0.06f, 0}, {radius - 0.06f, 0.38f}, {radius, 0.38f}, {radius, 0.5f}, {inner, 0.5f}, {inner, 0.2f}},
        20);
    b.Lathe({},
            {{0.45f, 0.3f},
             {0.2f, 0.6f},
             {0.18f, 1.05f},
             {0.95f, 1.35f},
             {0.95f, 1.42f},
             {0.12f, 1.36f},
             {0.1f, 1.9f},
             {0.48f, 2.08f},
             {0.48f, 2.14f},
             {0.07f, 2.1f},
             {0, 2.45f}},
            12);
    b.Glow(0.35f)
        .Paint(kWater)
        .Disc({0, 0.36f, 0}, inner + 0.02f, kUp, 20)
        .Disc({0, 1.41f, 0}, 0.88f, kUp, 12)
        .Disc({0, 2.135f, 0}, 0.43f, kUp, 12);
    b.Paint(0xC9ECF5).Radial(8, [&] {
        // Each jet leaves the lower bowl near its rim and ends at the height of the basin's water,
        // where the disc marks the splash 8 mm above it.
        b.Tube({{0, 1.42f, 0.9f}, {0, 1.33f, 1.06f}, {0, 0.95f, 1.17f}, {0, 0.36f, 1.22f}}, 0.022f, 3);
        b.Disc({0, 0.368f, 1.22f}, 0.13f, kUp, 6);
    });
    return Finish(b, "Fountain").Within(90);
}

SetPiece FootballGoal() {
    MeshBuilder b;
    b.Paint(kChalk).Box({0, 2.2f, 0}, {5.1f, 0.1f, 0.1f}).Box({0, 0.03f, -1.4f}, {5.1f, 0.06f, 0.06f});
    b.MirrorX([&] { b.Box({2.5f, 1.1f, 0}, {0.1f, 2.2f, 0.1f}); });
    b.Row(11, {0.5f, 0, 0}, [&] { b.Beam({-2.5f, 2.2f, 0}, {-2.5f, 0, -1.4f}, {0.02f, 0.02f}); });
    // The cross strings follow the slope of the net: from the ground bar at z = -1.4, every 0.44
    // of height brings them 0.28 forward.
    b.Row(4, {0, 0.44f, 0.28f}, [&] { b.Box({0, 0.44f, -1.12f}, {5, 0.02f, 0.02f}); });
    // The box covers z from -1.4 to -0.7, the low back of the net, and leaves the mouth open.
    return Finish(b, "Football Goal").Solid({5.1f, 1, 0.7f}, {0, 0, -1.05f}).Within(100);
}

SetPiece Bicycle(uint32_t frame) {
    // The frame tubes share these points, so moving one keeps the joints closed. The wheel hubs at
    // z = 0.52 and -0.52 are written out again below.
    const Vec3 crank{0, 0.3f, -0.08f}, saddle{0, 0.85f, -0.24f}, head{0, 0.95f, 0.36f};
    const Vec2 tube{0.035f, 0.035f};
    MeshBuilder b;
    b.Paint(kInk).MirrorZ([&] { b.At({0, 0.33f, 0.52f}, {0, 0, 90}, [&] { b.Torus({}, 0.31f, 0.025f, 10, 3); }); });
    b.Box(saddle, {0.13f, 0.05f, 0.24f}).Box(head, {0.5f, 0.03f, 0.03f});
    b.Paint(frame).Beam(crank, saddle, tube).Beam(crank, head - kUp * 0.15f, tube).Beam(head, {0, 0.33f, 0.52f}, tube);
    b.Beam(crank, {0, 0.33f, -0.52f}, tube).Beam(saddle - kUp * 0.12f, {0, 0.33f, -0.52f}, tube);
    b.Paint(kPaleWood).Box({0, 0.82f, 0.56f}, {0.3f, 0.2f, 0.24f});
    return Finish(b, "Bicycle").Solid({0.4f, 0.9f, 1.7f}).Within(40);
}

SetPiece Shelter(float width, float depth, uint32_t roof) {
    const Vec3 post{0.14f, 2.6f, 0.14f};
    const float x = width / 2 - 0.3f, z = depth / 2 - 0.3f;
    MeshBuilder b;
    b.Paint(kDarkWood).MirrorX([&] { b.MirrorZ([&] { b.Box({x, 1.3f, z}, post); }); });
    b.Box({0, 2.6f, 0}, {width - 0.4f, 0.12f, depth - 0.4f});
    b.Paint(roof).At({}, {0, 90, 0}, [&] {
        // The gable is drawn across the depth and extruded along the width, which is why it is
        // turned by 90 degrees.
        b.Extrude({{-depth / 2, 2.65f}, {0, 3.4f}, {depth / 2, 2.65f}}, -width / 2, width / 2);
    });
    SetPiece shelter = Finish(b, "Shelter").Within(150);
    // Each post gets a box of its own, since a single one round the shelter would close the space
    // beneath the roof.
    for (const Vec3& foot : {Vec3(x, 0, z), Vec3(-x, 0, z), Vec3(x, 0, -z), Vec3(-x, 0, -z)}) shelter.Solid(post, foot);
    return shelter;
}

SetPiece Scarecrow() {
    MeshBuilder b;
    b.Paint(kWood).Box({0, 0.7f, 0}, {0.06f, 1.4f, 0.06f}).Box({0, 1.3f, 0}, {1.4f, 0.05f, 0.05f});
    b.Paint(kNavy).Box({0, 1.1f, 0}, {0.42f, 0.6f, 0.18f}).Box({0, 1.29f, 0}, {1.1f, 0.2f, 0.14f});
    b.Paint(kPaper).Sphere({0, 1.58f, 0}, 0.17f, 7).Paint(kGold).Cone({0, 1.68f, 0}, {0, 1.9f, 0}, 0.38f, 0, 8);
    b.Paint(kInk).MirrorX([&] { b.Disc({0.06f, 1.59f, 0.168f}, 0.022f, kForward, 5); });
    return Finish(b, "Scarecrow").Solid({0.4f, 1.7f, 0.3f}).Within(60);
}

SetPiece WaterTank() {
    MeshBuilder b;
    b.Paint(kSlate).Radial(4, [&] { b.Box({0.85f, 0.5f, 0.85f}, {0.14f, 1, 0.14f}); });
    b.Paint(kPaper).Lathe({}, {{0, 1}, {1.4f, 1}, {1.4f, 3}, {0, 3.5f}}, 12);
    // The band is 2 cm wider than the tank so that it isn't hidden in the wall.
    b.Paint(kTeal).Lathe({}, {{1.42f, 2.2f}, {1.42f, 2.6f}}, 12);
    return Finish(b, "Water Tank").Solid({2.4f, 3.2f, 2.4f}).Within(200);
}

SetPiece AirConditioner() {
    MeshBuilder b;
    b.Paint(0xD5D9D6).Box({0, 0.55f, 0}, {1.5f, 0.9f, 0.7f});
    b.Paint(kSlate).Box({0, 0.05f, 0}, {1.3f, 0.1f, 0.6f}).Disc({-0.25f, 0.55f, 0.354f}, 0.35f, kForward, 12);
    b.Row(5, {0, 0.12f, 0}, [&] { b.Panel({0.45f, 0.3f, 0.354f}, {0.36f, 0.04f}, kForward); });
    b.Paint(kSteel).Disc({-0.25f, 0.55f, 0.358f}, 0.08f, kForward, 6);
    return Finish(b, "Air Conditioner").Solid().Within(70);
}

SetPiece Parasol(uint32_t cloth) {
    MeshBuilder b;
    b.Paint(kChalk).Lathe({}, {{0.22f, 0}, {0.025f, 0.1f}, {0.025f, 2.5f}}, 5);
    // A panel spans about 22.5 degrees to either side of its middle, so eight of them turned by 45
    // close the circle. Changing the number of panels means changing these corners too.
    const Vec3 top{0, 2.6f, 0}, left{-0.54f, 2.15f, 1.3f}, right{0.54f, 2.15f, 1.3f};
    for (int i = 0; i < 8; ++i) {
        b.Paint(i % 2 ? cloth : kChalk).At({}, {0, i * 45.0f, 0}, [&] {
            b.Triangle(top, left, right).Triangle(top, right, left);
        });
    }
    return Finish(b, "Parasol").Solid({0.3f, 2, 0.3f}).Within(120);
}

SetPiece LifeguardChair() {
    MeshBuilder b;
    b.Paint(kChalk).MirrorX([&] {
        b.MirrorZ([&] { b.Beam({0.4f, 0, 0.45f}, {0.25f, 1.6f, 0.22f}, {0.06f, 0.06f}); });
    });
    // The legs lean in by about 0.057 for every 0.4 of height, and the rungs step back by the same
    // amount to stay on them.
    b.Row(3, {0, 0.4f, -0.057f}, [&] { b.Box({0, 0.4f, 0.4f}, {0.68f, 0.04f, 0.08f}); });
    b.Paint(kVermilion).Box({0, 1.62f, 0}, {0.6f, 0.06f, 0.55f}).Box({0, 1.92f, -0.26f}, {0.6f, 0.55f, 0.05f});
    return Finish(b, "Lifeguard Chair").Solid().Within(70);
}

SetPiece TownHouse(int variant) {
    constexpr std::array kWalls{kPaper, 0xEBD3B4u, 0xD9E2DEu, 0xF0D5CCu};
    constexpr std::array kRoofs{kClay, kTeal, kSlate, 0xB5523Cu, kNavy};
    // Every fifth variant is a block of five storeys and the rest have one or two: variant 3 gets
    // 2 and a height of 6.4, variant 4 gets 5 and 15.1. Variants count from zero up.
    const int storeys = variant % 5 == 4 ? 5 : 1 + variant % 2;
    const float half = 4 + Scatter(variant) * 2, height = 0.6f + storeys * 2.9f;
    MeshBuilder b;
    // The walls go 6 m below the origin, so no gap opens where the ground falls away.
    b.Paint(kWalls[variant % kWalls.size()]).Block({-half, -6, -4}, {half, height, 4});
    b.Paint(kRoofs[variant % kRoofs.size()]).At({0, height, 0}, {0, 90, 0}, [&] {
        b.Extrude({{-4.6f, 0}, {0, storeys > 2 ? 0.6f : 2.6f}, {4.6f, 0}}, -half - 0.5f, half + 0.5f);
    });
    // Windows are on the +z side only, one row to a storey. They stand 6 cm off the wall, as a gap
    // of millimetres would flicker from afar.
    b.Paint(0x6F93AE).Row(storeys, {0, 2.9f, 0}, [&] {
        b.MirrorX([&] { b.Panel({half * 0.48f, 1.9f, 4.06f}, {half * 0.55f, 1.2f}, kForward); });
    });
    return Finish(b, "House").Within(500);
}

}  // namespace zv::props
