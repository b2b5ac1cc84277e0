/*
 * Builds small objects that stand on furniture, with y 0 at the surface they are placed on.
 * Nothing here calls Solid, so these props get neither a collider nor a floor shadow. All but the
 * computer end in Small, which shortens the draw distance; the computer keeps the default 30.
 * Functions with a variant feed it to Scatter, Assorted or a remainder, so equal variants give
 * equal props.
 */
#include "content/props/equipment.h"

namespace zv::props {

using namespace paint;

namespace {

/// Small things are not worth drawing from across the school.
SetPiece Small(MeshBuilder& b, const char* name) {
    // Within returns a reference to the temporary from Finish; returning by value copies it before
    // the temporary goes. Binding that reference to a name instead would leave it dangling.
    return Finish(b, name).Within(18);
}

}  // namespace

SetPiece Computer(int screen) {
    MeshBuilder b;
    b.Paint(kPaper).Box({0, 0.3f, -0.12f}, {0.54f, 0.38f, 0.05f}).Box({0, 0.06f, -0.15f}, {0.14f, 0.12f, 0.08f});
    b.Box({0, 0.012f, 0.16f}, {0.42f, 0.024f, 0.14f});
    b.Paint(kSlate).Panel({0, 0.027f, 0.16f}, {0.38f, 0.1f}, kUp);
    Pictured(b, "screens", [&] {
        // The picture is cut into four equal strips: screen 6 takes strip 2, from u 0.5 to 0.75.
        const float u = screen % 4 * 0.25f;
        b.Glow().UvRect({u, 0}, {u + 0.25f, 1}).Panel({0, 0.3f, -0.091f}, {0.49f, 0.33f}, kForward);
    });
    return Finish(b, "Computer");
}

SetPiece Papers(int variant) {
    MeshBuilder b;
    for (int i = 0; i < 3; ++i) {
        // Sheaves 0.024 thick have centres 0.024 apart, so each lies right on the one below.
        // Multiplying the variant by 3 gives variants their own turns, from -15 to 15 degrees.
        b.At({0, 0.012f + i * 0.024f, 0}, {0, Scatter(variant * 3 + i) * 30 - 15, 0}, [&] {
            b.Paint(i == 1 ? Assorted(variant) : kChalk).Box({}, {0.22f, 0.024f, 0.3f});
        });
    }
    return Small(b, "Papers");
}

SetPiece BookPile(int variant) {
    MeshBuilder b;
    for (int i = 0; i < 2 + variant % 2; ++i) {
        b.At({0, 0.025f + i * 0.05f, 0}, {0, Scatter(variant * 5 + i) * 50, 0}, [&] {
            b.Paint(Assorted(variant + i)).Box({}, {0.19f, 0.05f, 0.26f});
            // The pages pass the cover by 0.003 on one side and 0.002 at both ends, but stay
            // inside it at -x, which reads as the spine.
            b.Paint(kPaper).Box({0.008f, 0, 0}, {0.18f, 0.034f, 0.264f});
        });
    }
    return Small(b, "Books");
}

SetPiece DeskLamp() {
    MeshBuilder b;
    b.Paint(kGold).Lathe({}, {{0.08f, 0}, {0.015f, 0.03f}, {0.015f, 0.3f}}, 6);
    b.Paint(0x58A078).Glow(0.6f).Cone({0, 0.26f, 0}, {0, 0.42f, 0}, 0.15f, 0.07f, 8);
    return Small(b, "Desk Lamp");
}

SetPiece Globe() {
    MeshBuilder b;
    b.Paint(kDarkWood).Lathe({}, {{0.11f, 0}, {0.02f, 0.04f}, {0.02f, 0.14f}}, 6);
    b.Paint(kWater).Sphere({0, 0.3f, 0}, 0.17f, 8);
    // These spheres are smaller than the 0.17 globe but off its centre: the first reaches about
    // 0.19, so only a cap of it shows as land.
    b.Paint(kLeaf).Sphere({0.05f, 0.34f, 0.05f}, 0.11f, 6).Sphere({-0.06f, 0.27f, -0.04f}, 0.11f, 6);
    return Small(b, "Globe");
}

SetPiece Microscope() {
    MeshBuilder b;
    b.Paint(kPaper).Box({0, 0.015f, 0}, {0.13f, 0.03f, 0.18f}).Beam({0, 0, -0.07f}, {0, 0.24f, -0.04f}, {0.04f, 0.04f});
    b.Paint(kInk).Box({0, 0.1f, 0.01f}, {0.11f, 0.012f, 0.1f}).Cylinder({0, 0.14f, 0}, {0, 0.34f, -0.05f}, 0.022f, 5);
    return Small(b, "Microscope");
}

SetPiece Flasks(int variant) {
    MeshBuilder b;
    for (int i = 0; i < 3; ++i) {
        const Vec3 foot{(i - 1) * 0.17f, 0, Scatter(variant + i) * 0.14f - 0.07f};
        const float height = 0.08f + i % 2 * 0.04f;
        b.Paint(Assorted(variant + i * 2)).Glow(0.4f).Lathe(foot, {{0.07f, 0}, {0.035f, height}}, 6);
        // Starts at the radius and height where the liquid stops, so no gap shows; Glow(0) keeps
        // the glass from shining like the liquid.
        b.Paint(0xDDF0F2).Glow(0).Lathe(foot, {{0.035f, height}, {0.018f, height + 0.04f}, {0.02f, height + 0.12f}}, 6);
    }
    return Small(b, "Flasks");
}

SetPiece SewingMachine() {
    MeshBuilder b;
    b.Paint(kChalk).Box({0, 0.025f, 0}, {0.42f, 0.05f, 0.18f}).Box({-0.15f, 0.14f, 0}, {0.11f, 0.2f, 0.13f});
    b.BevelBox({0, 0.25f, 0}, {0.41f, 0.09f, 0.12f}, 0.02f).Box({0.16f, 0.17f, 0}, {0.07f, 0.1f, 0.08f});
    b.Paint(kSlate)
        .Cylinder({-0.24f, 0.23f, 0}, {-0.2f, 0.23f, 0}, 0.05f, 6)
        .Box({0.16f, 0.09f, 0}, {0.008f, 0.08f, 0.008f});
    b.Paint(kVermilion).Cylinder({-0.1f, 0.29f, 0}, {-0.1f, 0.35f, 0}, 0.018f, 5);
    b.Paint(kBlossom).Panel({0.16f, 0.054f, 0.02f}, {0.26f, 0.3f}, kUp);
    return Small(b, "Sewing Machine");
}

SetPiece TeaSet() {
    MeshBuilder b;
    b.Paint(kVermilion).Box({0, 0.008f, 0}, {0.44f, 0.016f, 0.3f});
    b.Paint(kTeal)
        .Ellipsoid({-0.09f, 0.08f, 0}, {0.085f, 0.07f, 0.085f}, 7)
        .Cone({-0.03f, 0.07f, 0}, {0.04f, 0.13f, 0}, 0.02f, 0.01f, 4);
    b.Paint(kPaper).MirrorZ([&] { b.Cone({0.13f, 0.016f, 0.07f}, {0.13f, 0.08f, 0.07f}, 0.025f, 0.038f, 6); });
    return Small(b, "Tea Set");
}

SetPiece Dishes(int variant) {
    MeshBuilder b;
    b.Paint(kChalk).Lathe({}, {{0.08f, 0}, {0.17f, 0.08f}, {0, 0.05f}}, 8);
    // Centres 0.06 from the axis at 120 degrees are about 0.104 apart, twice the radius, so the
    // three balls just touch.
    b.Paint(variant % 2 ? kVermilion : kGold).Radial(3, [&] { b.Sphere({0.06f, 0.1f, 0}, 0.052f, 5); });
    return Small(b, "Fruit Bowl");
}

SetPiece Candles() {
    MeshBuilder b;
    for (int i = 0; i < 3; ++i) {
        b.At({}, {0, i * 120.0f, 0}, [&] {
            const float height = 0.12f + i * 0.07f;
            b.Glow(0.5f).Paint(kPaper).Cylinder({0.06f, 0, 0}, {0.06f, height, 0}, 0.028f, 5);
            b.Glow().Paint(0xFFC24A).Cone({0.06f, height + 0.005f, 0}, {0.06f, height + 0.08f, 0}, 0.018f, 0, 4);
        });
    }
    return Small(b, "Candles");
}

SetPiece Bust() {
    MeshBuilder b;
    b.Paint(kChalk).Lathe({}, {{0.12f, 0}, {0.06f, 0.08f}}, 7).Ellipsoid({0, 0.17f, 0}, {0.21f, 0.11f, 0.11f}, 7);
    b.Cylinder({0, 0.24f, 0}, {0, 0.33f, 0}, 0.045f, 6).Ellipsoid({0, 0.42f, 0}, {0.1f, 0.125f, 0.11f}, 8);
    b.Cone({0, 0.41f, 0.09f}, {0, 0.39f, 0.14f}, 0.025f, 0, 4);
    b.Paint(kStone).Ellipsoid({0, 0.47f, -0.025f}, {0.115f, 0.095f, 0.115f}, 7);
    return Small(b, "Bust");
}

SetPiece MixingDesk() {
    MeshBuilder b;
    b.At({0, 0.06f, 0}, {12, 0, 0}, [&] {
        b.Paint(kSlate).Box({}, {1.1f, 0.1f, 0.5f});
        for (int i = 0; i < 10; ++i) {
            const float x = i * 0.1f - 0.45f;
            b.Glow(0).Paint(kInk).Panel({x, 0.053f, 0.07f}, {0.012f, 0.26f}, kUp);
            // The draw puts the knob between z -0.03 and 0.17, within its slot from -0.06 to 0.2.
            b.Paint(kChalk).Panel({x, 0.056f, Scatter(i) * 0.2f - 0.03f}, {0.05f, 0.03f}, kUp);
            b.Glow().Paint(Assorted(i % 3)).Panel({x, 0.053f, -0.16f}, {0.04f, 0.04f}, kUp);
        }
    });
    return Small(b, "Mixing Desk");
}

SetPiece Projector() {
    MeshBuilder b;
    b.Paint(kSteel).Box({0, 0.11f, 0}, {0.2f, 0.22f, 0.4f});
    b.Paint(kInk).Cylinder({0, 0.13f, 0.2f}, {0, 0.13f, 0.32f}, 0.05f, 6);
    // Radius 0.14 around 0.36 rests the reels on the body's top at 0.22, and 0.15 from the middle
    // keeps them apart.
    b.MirrorZ([&] { b.Cylinder({-0.015f, 0.36f, 0.15f}, {0.015f, 0.36f, 0.15f}, 0.14f, 10); });
    return Small(b, "Projector");
}

SetPiece InkAndPaper() {
    MeshBuilder b;
    b.Paint(kChalk).Panel({0, 0.004f, 0}, {0.3f, 0.42f}, kUp);
    b.Paint(kInk).Box({0.26f, 0.012f, 0}, {0.09f, 0.024f, 0.15f});
    for (int i = 0; i < 3; ++i) {
        // Strokes turn by -20, 35 and 90 degrees and lie 0.003 above the sheet so that they do not
        // flicker against it.
        b.At({0, 0.007f, i * 0.09f - 0.09f}, {0, i * 55.0f - 20, 0}, [&] { b.Panel({}, {0.17f, 0.025f}, kUp); });
    }
    b.Paint(kWood).Box({0.35f, 0.008f, 0}, {0.014f, 0.014f, 0.24f});
    return Small(b, "Ink and Paper");
}

}  // namespace zv::props
