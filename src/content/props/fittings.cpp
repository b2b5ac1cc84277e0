/*
 * Each function paints simple shapes into a MeshBuilder and hands it to Finish, adding a Solid box
 * or a Within distance where the piece has one. Positions are in metres from the piece's own
 * origin: wall pieces face +z, which is kForward, and standing ones rise from y = 0. A Paint
 * colour stays in force until the next Paint, so calls can't be reordered freely. Flat details lie
 * a few millimetres in front of the surface they decorate, as two faces in one plane would
 * flicker. The functions keep no state between calls.
 */
#include "content/props/fittings.h"

#include <cmath>

#include "content/props/furniture.h"
#include "engine/core/grid.h"

namespace zv::props {

using namespace paint;

namespace {

/// Between the slanted glints on a mirror.
constexpr float kGlintPitch = 1.1f;

// A frame of 0 means no backing box, so pure black can't be asked for as a frame colour. Otherwise
// the box fills z from 0 to 0.03 and stands out 5 cm on each side, and the picture moves from
// 0.012 to 0.036 to stay in front of it. The builder is returned so that callers can go on adding
// to it.
MeshBuilder& Framed(MeshBuilder& b, std::string_view picture, Vec2 size, uint32_t frame) {
    if (frame != 0) b.Paint(frame).Box({0, 0, 0.015f}, {size.x + 0.1f, size.y + 0.1f, 0.03f});
    Pictured(b, picture, [&] { b.Panel({0, 0, frame != 0 ? 0.036f : 0.012f}, size, kForward); });
    return b;
}

}  // namespace

SetPiece Picture(std::string_view name, Vec2 size, uint32_t frame) {
    MeshBuilder b;
    return Finish(Framed(b, name, size, frame), "Picture").Within(45);
}

// The sheet has four columns and two rows, and row 0 lies in the upper half of v. Index 5 is
// column 1 of row 1, so its corner is (0.25, 0); index 8 wraps round to the first picture. A
// negative index would give a corner outside the sheet.
SetPiece SheetPicture(std::string_view sheet, int index, Vec2 size, uint32_t frame) {
    const Vec2 cell{0.25f, 0.5f};
    const Vec2 corner = Vec2(index % 4, 1 - index / 4 % 2) * cell;
    MeshBuilder b;
    // The rectangle must be set before Framed adds the panel that uses it. Its small inset keeps
    // texture filtering from drawing in the edges of neighbouring pictures.
    b.UvRect(corner + 0.002f, corner + cell - 0.002f);
    return Finish(Framed(b, sheet, size, frame), "Picture").Within(45);
}

SetPiece Poster(int index) {
    return SheetPicture("posters", index, {0.72f, 1});
}

// The height follows from the width at 4 to 3, so the default 1.2 gives 0.9.
SetPiece Painting(int index, float width) {
    return SheetPicture("paintings", index, {width, width * 0.75f}, kDarkWood);
}

SetPiece Blackboard(std::string_view chalk, float width) {
    MeshBuilder b;
    // The ledge is centred on the lower edge of the frame, at half of 1.4 + 0.1 below the origin.
    // Its top is at -0.735, and the two small boxes that follow have their undersides at that
    // height, so all three must move together.
    Framed(b, chalk, {width, 1.4f}, kWood).Paint(kWood).Box({0, -0.75f, 0.06f}, {width + 0.1f, 0.03f, 0.12f});
    b.Paint(kNavy).Box({width * 0.3f, -0.71f, 0.08f}, {0.16f, 0.05f, 0.06f});
    b.Paint(kChalk).Box({width * 0.2f, -0.725f, 0.08f}, {0.08f, 0.02f, 0.02f});
    return Finish(b, "Blackboard");
}

SetPiece NoticeBoard() {
    return Picture("notices", {2.4f, 1.2f}, kWood);
}

// The face sits 8 mm in front of the case and leaves a rim of 12% of the radius. The Within
// distance grows with the size: the default radius of 0.24 gives 36.
SetPiece WallClock(float radius) {
    MeshBuilder b;
    b.Paint(kTeal).Cylinder({}, {0, 0, 0.05f}, radius, 16);
    Pictured(b, "clock", [&] { b.Disc({0, 0, 0.058f}, radius * 0.88f, kForward); });
    return Finish(b, "Wall Clock").Within(radius * 150);
}

SetPiece Mirror(float width) {
    MeshBuilder b;
    b.Paint(kSteel).Box({0, 0, 0.01f}, {width, 0.8f, 0.02f});
    b.Glow(0.4f).Paint(0xC6E4EE).Panel({0, 0, 0.024f}, {width - 0.06f, 0.74f}, kForward).Paint(kChalk);
    // Glints start 0.4 from the left edge and stop 0.2 short of the right one. A width of 2.4 puts
    // them at -0.8 and 0.3, while the next, at 1.4, is past the limit of 1.0. A mirror no wider
    // than 0.6 gets none.
    const float first = -width / 2 + 0.4f;
    for (int glint = 0; first + glint * kGlintPitch < width / 2 - 0.2f; ++glint) {
        const float x = first + glint * kGlintPitch;
        b.At({x, 0.05f, 0.028f}, {0, 0, 35}, [&] { b.Panel({}, {0.06f, 0.5f}, kForward); });
    }
    return Finish(b, "Mirror");
}

// Every pleat is two strips, so a width of 1 makes 4 pleats and 8 strips of 0.125. The lower limit
// of two pleats keeps a narrow cloth folded.
SetPiece Drape(uint32_t cloth, float width, float drop) {
    const int pleats = std::max(2, static_cast<int>(width / 0.25f));
    MeshBuilder b;
    for (int i = 0; i < pleats * 2; ++i) {
        const float left = (i / (pleats * 2.0f) - 0.5f) * width;
        const float right = left + width / (pleats * 2);
        // The far depth of one strip is the near depth of the next: strip 0 runs from 0.02 to 0.12
        // and strip 1 back from 0.12 to 0.02. That makes the zigzag close without gaps.
        const float near = i % 2 ? 0.12f : 0.02f;
        const float far = 0.14f - near;
        const Vec3 a{left, -drop, near}, c{left, 0, near}, d{right, 0, far}, e{right, -drop, far};
        const float light = i % 2 ? 1 : 0.82f;
        const Color color = Color::Hex(cloth);
        // The second quad has the reverse winding, so the cloth shows from behind as well.
        b.Paint(Color{color.r * light, color.g * light, color.b * light, 1}).Quad(a, c, d, e).Quad(e, d, c, a);
    }
    return Finish(b, "Drape");
}

// The string is a parabola with its ends at y = 0 and its middle 5% of the length lower. A length
// of 2 gives 4 flags of 0.5 each and a sag of 0.1. Below 0.45 there are no flags, and string_at,
// which divides by their number, is never called.
SetPiece Bunting(float length) {
    const int flags = static_cast<int>(length / 0.45f);
    // The parameter is a float so that the division isn't a whole-number one and the point halfway
    // along a flag can be asked for.
    const auto string_at = [&](float flag) {
        const float along = flag / flags * 2 - 1;
        return Vec3(along * length / 2, (along * along - 1) * length * 0.05f, 0.05f);
    };
    MeshBuilder b;
    for (int i = 0; i < flags; ++i) {
        const Vec3 left = string_at(i), right = string_at(i + 1), tip = string_at(i + 0.5f) - kUp * 0.34f;
        b.Paint(Assorted(i)).Triangle(left, right, tip).Triangle(right, left, tip);
    }
    return Finish(b, "Bunting").Within(60);
}

SetPiece Banner(uint32_t cloth) {
    MeshBuilder b;
    b.Paint(cloth).Extrude({{-0.5f, 0}, {0.5f, 0}, {0.5f, -1.9f}, {0, -1.55f}, {-0.5f, -1.9f}}, 0.02f, 0.04f);
    b.Paint(kDarkWood).Box({0, 0, 0.04f}, {1.2f, 0.06f, 0.06f});
    // Radial turns its copies about the y axis, so the petals are laid out flat and the whole
    // flower is then tipped by 90 degrees to face the room, 5 mm in front of the cloth.
    b.Paint(kPaper).At({0, -0.75f, 0.045f}, {90, 0, 0}, [&] {
        b.Radial(5, [&] { b.Disc({0, 0, -0.19f}, 0.12f, kUp, 7); });
    });
    return Finish(b, "Banner").Within(45);
}

SetPiece WallBars() {
    MeshBuilder b;
    b.Paint(kWood).MirrorX([&] { b.Box({0.55f, 1.4f, 0.05f}, {0.07f, 2.8f, 0.1f}); });
    // Eleven rungs climb from 0.25 to 2.65, inside the 2.8 of the posts.
    b.Paint(kDarkWood).Row(11, {0, 0.24f, 0}, [&] { b.Panel({0, 0.25f, 0.08f}, {1.1f, 0.05f}, kForward); });
    return Finish(b, "Wall Bars").Within(45);
}

// The middle lies 4 mm above the border and leaves 15 cm of it showing on each side, so both width
// and depth must be more than 0.3.
SetPiece Rug(float width, float depth, uint32_t middle, uint32_t border) {
    MeshBuilder b;
    b.Paint(border).Panel({0, 0.004f, 0}, {width, depth}, kUp);
    b.Paint(middle).Panel({0, 0.008f, 0}, {width - 0.3f, depth - 0.3f}, kUp);
    return Finish(b, "Rug");
}

SetPiece PottedPlant() {
    MeshBuilder b;
    b.Paint(kClay).Lathe({}, {{0.15f, 0}, {0.22f, 0.4f}, {0, 0.38f}}, 7);
    for (int leaf = 0; leaf < 9; ++leaf) {
        // Leaves come in three sizes, and the longer their reach the lower their tip: 0.2 goes
        // with 1.5, 0.46 with 0.94. Turning each by 137 degrees from the last keeps them from
        // standing in line.
        const float reach = 0.2f + leaf % 3 * 0.13f;
        const Vec3 root{0, 0.38f, 0}, tip{0, 1.5f - leaf % 3 * 0.28f, reach};
        // The widest point is set back from the line between root and tip, which folds the leaf
        // along its middle once MirrorX adds the other half.
        const Vec3 middle = root + (tip - root) * 0.65f - kForward * 0.06f, side = kRight * 0.12f;
        b.Paint(leaf % 2 ? kLeaf : 0x4E8A55).At({}, {0, leaf * 137.0f, 0}, [&] {
            b.MirrorX([&] { b.Triangle(root, middle + side, tip).Triangle(tip, middle + side, root); });
        });
    }
    // Tall enough to hold its leaves, so that a camera keeps out of them.
    return Finish(b, "Potted Plant").Solid({0.4f, 1.5f, 0.4f});
}

SetPiece FlowerVase(uint32_t petals) {
    MeshBuilder b;
    b.Paint(kSky).Lathe({}, {{0.035f, 0}, {0.06f, 0.07f}, {0.025f, 0.17f}, {0.035f, 0.2f}}, 6);
    b.Radial(3, [&] {
        b.Paint(kLeaf).Cone({0, 0.15f, 0}, {0, 0.34f, 0.06f}, 0.008f, 0.005f, 3);
        b.Paint(petals).Ellipsoid({0, 0.35f, 0.065f}, {0.045f, 0.03f, 0.045f}, 5);
    });
    return Finish(b, "Flower Vase");
}

SetPiece Bin(uint32_t body) {
    MeshBuilder b;
    b.Paint(body).Lathe({}, {{0.16f, 0}, {0.2f, 0.55f}, {0.17f, 0.55f}}, 8);
    // The dark disc lies just below the rim and is a little wider than its 0.17 opening, so it
    // looks like a deep inside with no gap round it.
    b.Paint(kInk).Disc({0, 0.545f, 0}, 0.18f, kUp, 8);
    return Finish(b, "Bin").Solid({0.34f, 0.55f, 0.34f});
}

SetPiece Extinguisher() {
    MeshBuilder b;
    b.Paint(kVermilion).Lathe({}, {{0.08f, 0}, {0.08f, 0.42f}, {0.02f, 0.5f}}, 7);
    b.Paint(kInk).Box({0.02f, 0.52f, 0}, {0.13f, 0.05f, 0.03f});
    b.Paint(kPaper).Panel({0, 0.27f, 0.082f}, {0.07f, 0.14f}, kForward);
    return Finish(b, "Extinguisher");
}

SetPiece VendingMachine(uint32_t body) {
    MeshBuilder b;
    b.Paint(body).BevelBox({0, 0.93f, 0}, {1.05f, 1.86f, 0.72f}, 0.03f);
    Pictured(b, "vending", [&] { b.Glow(0.8f).Panel({0, 1.26f, 0.365f}, {0.9f, 1}, kForward); });
    b.Paint(kInk).Panel({-0.1f, 0.3f, 0.365f}, {0.6f, 0.18f}, kForward);
    b.Paint(kSteel).Panel({0.36f, 0.58f, 0.365f}, {0.14f, 0.2f}, kForward);
    return Finish(b, "Vending Machine").Solid().Within(45);
}

SetPiece UmbrellaStand() {
    MeshBuilder b;
    b.Paint(kSlate).Box({0, 0.2f, 0}, {1.1f, 0.4f, 0.28f});
    for (int i = 0; i < 5; ++i) {
        // The five umbrellas stand 0.2 apart, and subtracting 7 centres the lean on upright for a
        // Scatter between 0 and 1.
        b.At({i * 0.2f - 0.4f, 0.1f, 0}, {0, 0, Scatter(i) * 14 - 7}, [&] {
            b.Paint(Assorted(i)).Cone({0, 0.68f, 0}, {}, 0.05f, 0.02f, 5);
            b.Paint(kDarkWood).Box({0, 0.76f, 0}, {0.02f, 0.18f, 0.02f});
        });
    }
    return Finish(b, "Umbrella Stand").Solid();
}

SetPiece TrophyCase() {
    MeshBuilder b;
    // The base is the finished mesh of a Counter, copied into this builder. Its height of 0.8 is
    // where the back, the sides and the lower trophies start.
    b.Append(*Counter(2, 0.45f, kDarkWood, kWood, 0.8f).Model);
    b.Paint(kTeal).Box({0, 1.4f, -0.2f}, {1.96f, 1.2f, 0.04f});
    b.Paint(kWood).Row(2, {0, 0.6f, 0}, [&] { b.Box({0, 1.4f, 0}, {2, 0.04f, 0.45f}); });
    b.MirrorX([&] { b.Box({0.97f, 1.4f, 0}, {0.04f, 1.2f, 0.43f}); });
    for (int i = 0; i < 6; ++i) {
        const float size = 0.28f + Scatter(i) * 0.18f;
        // Trophies stand three to a shelf. The step of 0.62 lifts the second row to 1.42, the top
        // of the shelf centred at 1.4. Each Push needs the Pop at the end of the chain, or the
        // next trophy would be placed and scaled relative to this one.
        b.Push({(i % 3 - 1) * 0.6f, 0.8f + RowOf(i, 3) * 0.62f, 0.03f}, {}, Vec3(size)).Paint(i == 2 ? kSteel : kGold);
        b.Lathe({}, {{0.25f, 0}, {0.05f, 0.15f}, {0.05f, 0.45f}, {0.28f, 0.65f}, {0.33f, 1}, {0, 0.9f}}, 6).Pop();
    }
    return Finish(b, "Trophy Case").Solid();
}

SetPiece Brooms() {
    MeshBuilder b;
    for (int i = 0; i < 3; ++i) {
        b.At({(i - 1) * 0.3f, 0, 0.12f}, {-9, 0, Scatter(i) * 8 - 4}, [&] {
            b.Paint(kPaleWood).Box({0, 0.85f, 0}, {0.03f, 1.1f, 0.03f});
            b.Paint(i == 1 ? kTeal : kGold)
                .Extrude({{-0.14f, 0}, {-0.04f, 0.34f}, {0.04f, 0.34f}, {0.14f, 0}}, -0.025f, 0.025f);
        });
    }
    return Finish(b, "Brooms");
}

SetPiece StepLadder() {
    MeshBuilder b;
    b.Paint(kVermilion).Box({0, 0.58f, 0}, {0.5f, 0.04f, 0.36f}).Box({0, 0.29f, -0.24f}, {0.46f, 0.03f, 0.14f});
    b.Paint(kSteel).MirrorX([&] {
        b.Beam({0.22f, 0, -0.34f}, {0.22f, 0.57f, -0.13f}, {0.035f, 0.035f});
        b.Beam({0.22f, 0, 0.2f}, {0.22f, 0.57f, 0.13f}, {0.035f, 0.035f});
    });
    return Finish(b, "Step Ladder").Solid();
}

SetPiece Sink(int taps) {
    // Each tap takes 0.7, so 3 taps make a trough 2.2 wide. The first stands at (1 - 3) * 0.35 =
    // -0.7 and Row adds the others at 0 and 0.7, which keeps them centred.
    const float width = taps * 0.7f + 0.1f;
    MeshBuilder b;
    b.Paint(kMint).Box({0, 0.34f, -0.03f}, {width - 0.1f, 0.68f, 0.42f});
    b.Paint(kChalk).Box({0, 0.85f, -0.21f}, {width, 0.34f, 0.08f}).Box({0, 0.76f, 0.23f}, {width, 0.16f, 0.04f});
    b.MirrorX([&] { b.Box({width / 2 - 0.02f, 0.76f, 0.02f}, {0.04f, 0.16f, 0.38f}); });
    b.Paint(0x9DB9C4).Box({0, 0.7f, 0.02f}, {width - 0.08f, 0.04f, 0.38f});
    b.Paint(kSlate).Row(taps, {0.7f, 0, 0}, [&] {
        const float x = (1 - taps) * 0.35f;
        b.Box({x, 0.96f, -0.09f}, {0.03f, 0.03f, 0.18f}).Box({x, 1, -0.13f}, {0.09f, 0.04f, 0.025f});
    });
    return Finish(b, "Sink").Solid();
}

SetPiece Toilet() {
    MeshBuilder b;
    b.Paint(kChalk).Lathe({}, {{0.15f, 0}, {0.12f, 0.16f}, {0.21f, 0.39f}}, 8);
    b.BevelBox({0, 0.55f, -0.3f}, {0.42f, 0.5f, 0.18f}, 0.03f);
    // The lid ends at kSeatHeight, level with the default height of stools and benches.
    b.Paint(kMint).Cylinder({0, 0.39f, 0}, {0, kSeatHeight, 0}, 0.22f, 8);
    return Finish(b, "Toilet").Solid({0.36f, 0.6f, 0.5f}, {0, 0, -0.12f});
}

SetPiece Stove() {
    MeshBuilder b;
    b.Paint(kChalk).Box({0, 0.45f, 0}, {0.8f, 0.9f, 0.62f});
    b.Paint(kInk).Panel({0, 0.42f, 0.314f}, {0.6f, 0.36f}, kForward);
    // Mirroring one disc in x and then in z makes the four hobs. The pot added below stands on one
    // of them, so its x and z have to match.
    b.MirrorX([&] { b.MirrorZ([&] { b.Disc({0.2f, 0.904f, 0.15f}, 0.11f, kUp, 8); }); });
    b.Row(4, {0.16f, 0, 0}, [&] { b.Disc({-0.24f, 0.78f, 0.314f}, 0.03f, kForward, 6); });
    b.Paint(kVermilion).Lathe({-0.2f, 0.9f, 0.15f}, {{0.13f, 0}, {0.14f, 0.15f}, {0.02f, 0.19f}, {0, 0.23f}}, 8);
    return Finish(b, "Stove").Solid();
}

SetPiece Refrigerator() {
    MeshBuilder b;
    b.Paint(kMint).BevelBox({0, 0.6f, 0}, {0.8f, 1.2f, 0.7f}, 0.04f).BevelBox({0, 1.5f, 0}, {0.8f, 0.6f, 0.7f}, 0.04f);
    // The two handles are centred at 0.95 and 1.4, on either side of the seam between the doors at
    // 1.2.
    b.Paint(kChalk).Row(2, {0, 0.45f, 0}, [&] { b.Box({0.3f, 0.95f, 0.37f}, {0.04f, 0.28f, 0.04f}); });
    b.Paint(kGold).Panel({-0.12f, 1.5f, 0.354f}, {0.16f, 0.2f}, kForward);
    // The cooking club's stands out in the room, so its back has a grille too.
    b.Paint(Color::Hex(kMint).Shaded(0.82f)).Panel({0, 0.95f, -0.354f}, {0.62f, 1.5f}, -kForward);
    // The slats lie 3 mm further out than the back panel and face the same way, to -z.
    b.Paint(Color::Hex(kMint).Shaded(0.6f)).Row(6, {0, 0.22f, 0}, [&] {
        b.Panel({0, 0.4f, -0.357f}, {0.54f, 0.035f}, -kForward);
    });
    return Finish(b, "Refrigerator").Solid();
}

}  // namespace zv::props
