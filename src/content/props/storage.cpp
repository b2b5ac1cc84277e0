/*
 * Builds storage furniture out of painted boxes, panels and cylinders. Each function fills a local
 * builder, passes it to Finish and calls Solid(), so one collider wraps the whole piece up to its
 * highest point. Fronts face +z, and details there sit a few thousandths ahead of the face behind
 * them, because surfaces at equal depth would flicker. Varied contents are picked through Scatter,
 * so the same arguments choose the same contents.
 */
#include "content/props/furniture.h"
#include "engine/core/grid.h"

namespace zv::props {

using namespace paint;

SetPiece Bookcase(float width, uint32_t wood) {
    MeshBuilder b;
    b.Paint(wood).Box({0, 1, -0.03f}, {width - 0.04f, 2, 0.3f}).Box({0, 2.02f, 0}, {width + 0.04f, 0.06f, 0.4f});
    // The side boards end exactly at half the width and reach z 0.19, so the books at 0.125 look
    // set back between them.
    b.MirrorX([&] { b.Box({width / 2 - 0.02f, 1, 0}, {0.04f, 2, 0.38f}); });
    b.Row(4, {0, 0.48f, 0}, [&] { b.Box({0, 0.06f, 0.15f}, {width - 0.08f, 0.05f, 0.06f}); });
    Pictured(b, "books", [&] { b.Panel({0, 1.02f, 0.125f}, {width - 0.08f, 1.92f}, kForward); });
    return Finish(b, "Bookcase").Solid();
}

SetPiece Shelves(int variant, uint32_t frame) {
    MeshBuilder b;
    b.Paint(frame).MirrorX([&] { b.Box({0.78f, 0.95f, 0}, {0.04f, 1.9f, 0.44f}); });
    for (int shelf = 0; shelf < 4; ++shelf) {
        const float y = 0.14f + shelf * 0.5f;
        b.Paint(frame).Box({0, y - 0.015f, 0}, {1.52f, 0.03f, 0.44f});
        for (int place = 0; place < 3; ++place) {
            const int n = variant * 31 + shelf * 3 + place;
            // The shift is at most 0.06 either way, so neighbours are at least 0.36 apart, just
            // the width of a carton, and cannot overlap.
            const float x = (place - 1) * 0.48f + (Scatter(n) - 0.5f) * 0.12f;
            const float height = 0.16f + Scatter(n + 50) * 0.2f;
            const float kind = Scatter(n + 100);
            // Kinds split at 0.45, 0.7 and 0.92: a draw of 0.6 gives a cylinder, and one of 0.95
            // leaves the place empty.
            if (kind < 0.45f) {
                b.Paint(0xCFA56F).Box({x, y + height / 2, 0}, {0.36f, height, 0.34f});
                b.Paint(kPaper).Panel({x, y + height / 2, 0.173f}, {0.14f, 0.07f}, kForward);
            } else if (kind < 0.7f) {
                b.Paint(Assorted(n)).Cylinder({x, y, 0.04f}, {x, y + height, 0.04f}, 0.1f, 6);
            } else if (kind < 0.92f) {
                b.Paint(Assorted(n)).Box({x, y + height / 4, 0}, {0.3f, height / 2, 0.3f});
            }
        }
    }
    return Finish(b, "Shelves").Solid();
}

SetPiece Cabinet(uint32_t body, float width, float height) {
    MeshBuilder b;
    b.Paint(body).Box({0, height / 2 + 0.03f, 0}, {width, height - 0.06f, 0.46f});
    b.Paint(kSlate).Box({0, 0.03f, 0}, {width - 0.06f, 0.06f, 0.4f});
    b.Panel({0, height / 2 + 0.03f, 0.234f}, {0.012f, height - 0.14f}, kForward);
    b.MirrorX([&] {
        b.Panel({0.06f, height * 0.52f, 0.234f}, {0.025f, 0.16f}, kForward);
        b.Row(3, {0, -0.045f, 0}, [&] { b.Panel({width / 4, height - 0.16f, 0.234f}, {width / 4, 0.014f}, kForward); });
    });
    return Finish(b, "Cabinet").Solid();
}

SetPiece FilingCabinet() {
    MeshBuilder b;
    b.Paint(0x8FA3A8).Box({0, 0.66f, 0}, {0.5f, 1.32f, 0.58f});
    b.Row(4, {0, 0.31f, 0}, [&] {
        b.Paint(0xB4C4C6).Panel({0, 0.2f, 0.293f}, {0.44f, 0.28f}, kForward);
        b.Paint(kSlate).Panel({0, 0.17f, 0.297f}, {0.16f, 0.03f}, kForward);
        b.Paint(kPaper).Panel({0, 0.26f, 0.297f}, {0.1f, 0.05f}, kForward);
    });
    return Finish(b, "Filing Cabinet").Solid();
}

SetPiece Cubbies(int columns) {
    constexpr float kPitch = 0.45f;
    MeshBuilder b;
    b.Paint(kWood).Box({0, 0.5f, 0}, {columns * kPitch + 0.05f, 1, 0.4f});
    b.Paint(kPaleWood).Box({0, 1.02f, 0.01f}, {columns * kPitch + 0.1f, 0.04f, 0.44f});
    for (int n = 0; n < columns * 2; ++n) {
        // n % 2 picks the lower hole at 0.29 or the upper one at 0.74, and RowOf gives the column.
        // Holes of 0.39 in a pitch of 0.45 leave 0.06 of wood between.
        const Vec3 hole{(RowOf(n, 2) - (columns - 1) / 2.0f) * kPitch, 0.29f + n % 2 * kPitch, 0.203f};
        b.Paint(0x5A3E30).Panel(hole, {0.39f, 0.39f}, kForward);
        // The box's underside is 0.195 below the hole's centre, right on its lower edge.
        if (Scatter(n) < 0.55f) b.Paint(Assorted(n)).Box(hole - Vec3(0, 0.075f, 0.02f), {0.3f, 0.24f, 0.08f});
    }
    return Finish(b, "Cubbies").Solid();
}

SetPiece Cartons() {
    MeshBuilder b;
    const auto carton = [&](Vec3 foot, float yaw, Vec3 size) {
        b.At(foot, {0, yaw, 0}, [&] {
            b.Paint(0xCFA56F).Box(kUp * (size.y / 2), size);
            // Covers the top 40 percent of the height and stands out 0.003 above, in front and
            // behind.
            b.Paint(0xEBD5A8).Box(kUp * (size.y * 0.8f + 0.003f), {0.08f, size.y * 0.4f, size.z + 0.006f});
        });
    };
    carton({-0.33f, 0, 0}, 4, {0.62f, 0.5f, 0.6f});
    carton({0.34f, 0, 0.03f}, -9, {0.56f, 0.5f, 0.52f});
    carton({-0.1f, 0.5f, 0}, 17, {0.52f, 0.38f, 0.46f});
    return Finish(b, "Cartons").Solid();
}

SetPiece FoldingScreen(uint32_t cloth) {
    MeshBuilder b;
    for (int leaf = -1; leaf <= 1; ++leaf) {
        // A leaf 0.63 wide turned by 16 degrees spans about 0.606, so leaves spaced 0.6 apart meet
        // in a zigzag.
        b.At({leaf * 0.6f, 0, 0}, {0, leaf == 0 ? -16.0f : 16.0f, 0}, [&] {
            b.Paint(kDarkWood).Box({0, 0.87f, 0}, {0.63f, 1.74f, 0.03f});
            b.Paint(cloth).Box({0, 0.92f, 0}, {0.55f, 1.54f, 0.04f});
        });
    }
    return Finish(b, "Folding Screen").Solid();
}

}  // namespace zv::props
