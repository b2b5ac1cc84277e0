/*
 * Builds tables, desks, seats and a bed, standing on y 0 and centred on the origin. Top sets a
 * rule the rest follows: its upper face lies at the given height and the slab is 0.04 thick, so
 * what carries it ends 0.04 lower. Colliders are measured from the mesh, except that the chairs,
 * the stool, the round table and the bed pass a box of their own and the cushion has none. Chairs,
 * stool, benches and sofa also record where people sit.
 */
#include "content/props/furniture.h"

#include <algorithm>

namespace zv::props {

using namespace paint;

namespace {

// One leg mirrored over both axes gives four; an x or z of 0 would lay copies on top of each
// other. The legs take whatever paint is current.
void Legs(MeshBuilder& b, float x, float z, float height, float thickness) {
    b.MirrorX([&] { b.MirrorZ([&] { b.Box({x, height / 2, z}, {thickness, height, thickness}); }); });
}

void Top(MeshBuilder& b, float width, float depth, float height) {
    b.Box({0, height - 0.02f, 0}, {width, 0.04f, depth});
}

}  // namespace

SetPiece SchoolDesk() {
    MeshBuilder b;
    Top(b.Paint(0xF3D9A8), 0.72f, 0.48f, 0.77f);
    b.Paint(kSlate).Box({0, 0.68f, -0.04f}, {0.6f, 0.1f, 0.34f});
    Legs(b.Paint(kTeal), 0.32f, 0.2f, 0.73f, 0.03f);
    return Finish(b, "Desk").Solid();
}

SetPiece OfficeDesk(uint32_t top, uint32_t body, float width) {
    MeshBuilder b;
    Top(b.Paint(top), width, 0.72f, kTableHeight);
    b.Paint(body).Box({0, 0.46f, -0.3f}, {width - 0.2f, 0.52f, 0.03f});
    b.MirrorX([&] {
        const float x = width / 2 - 0.22f;
        // Each pedestal takes up the space to 0.41 from its end, leaving width - 0.82 for the
        // knees: 0.58 at a width of 1.4. At 0.82 or less the pedestals meet.
        b.Paint(body).Box({x, 0.36f, 0}, {0.38f, 0.72f, 0.66f});
        b.Paint(kInk).Row(3, {0, 0.21f, 0}, [&] { b.Panel({x, 0.18f, 0.335f}, {0.14f, 0.025f}, kForward); });
    });
    return Finish(b, "Office Desk").Solid();
}

SetPiece Lectern() {
    MeshBuilder b;
    b.Paint(kWood).Box({0, 0.46f, 0}, {1.0f, 0.92f, 0.5f});
    b.Paint(kDarkWood).Panel({0, 0.5f, -0.255f}, {0.8f, 0.6f}).Box({0, 0.04f, 0}, {1.04f, 0.08f, 0.54f});
    Top(b.Paint(kPaleWood), 1.15f, 0.6f, 0.96f);
    b.Paint(kVermilion).At({0.25f, 0.975f, 0}, {0, 12, 0}, [&] { b.Box({}, {0.22f, 0.03f, 0.3f}); });
    return Finish(b, "Lectern").Solid();
}

SetPiece Table(float width, float depth, uint32_t top, float height) {
    MeshBuilder b;
    Top(b.Paint(top), width, depth, height);
    b.Paint(kDarkWood).Box({0, height - 0.07f, 0}, {width - 0.14f, 0.06f, depth - 0.14f});
    Legs(b, width / 2 - 0.08f, depth / 2 - 0.08f, height - 0.04f, 0.06f);
    return Finish(b, "Table").Solid();
}

SetPiece RoundTable(float radius, uint32_t top, float height) {
    MeshBuilder b;
    b.Paint(top).Cylinder({0, height - 0.04f, 0}, {0, height, 0}, radius, 14);
    b.Paint(kSlate).Lathe({}, {{radius * 0.55f, 0}, {0.05f, 0.07f}, {0.05f, height - 0.04f}}, 7);
    // A square cannot match the round top: at radius 0.5 the box is 0.8 wide, so the rim overhangs
    // its sides by 0.1 while its corners reach about 0.07 past the rim.
    return Finish(b, "Round Table").Solid({radius * 1.6f, height, radius * 1.6f});
}

SetPiece Counter(float width, float depth, uint32_t body, uint32_t top, float height) {
    MeshBuilder b;
    Top(b.Paint(top), width, depth, height);
    b.Paint(kSlate).Box({0, 0.05f, 0}, {width - 0.14f, 0.1f, depth - 0.14f});
    b.Paint(body).Box({0, height / 2 + 0.03f, 0}, {width - 0.06f, height - 0.14f, depth - 0.06f});
    // One door for each full 0.6 of width: 1.5 gives 2 doors with a pitch of 0.72. The minimum of
    // 1 keeps a narrow counter from dividing by zero.
    const int doors = std::max(1, static_cast<int>(width / 0.6f));
    const float pitch = (width - 0.06f) / doors;
    b.Paint(kSlate).MirrorZ([&] {
        for (int i = 0; i < doors; ++i) {
            const float x = (i - (doors - 1) / 2.0f) * pitch;
            const float z = depth / 2 - 0.025f;
            b.Panel({x, height - 0.16f, z}, {0.16f, 0.025f}, kForward);
            // Lines are drawn between doors only, so one door has none and three have two.
            if (i > 0) b.Panel({x - pitch / 2, height / 2 + 0.03f, z}, {0.012f, height - 0.16f}, kForward);
        }
    });
    return Finish(b, "Counter").Solid();
}

SetPiece Chair(uint32_t seat) {
    MeshBuilder b;
    Top(b.Paint(seat), 0.38f, 0.38f, kSeatHeight);
    // The back stays low: a seated student's satchel rides above it.
    b.Box({0, 0.61f, -0.2f}, {0.38f, 0.12f, 0.025f});
    b.Paint(kTeal).MirrorX([&] {
        b.Box({0.165f, 0.2f, 0.16f}, {0.028f, 0.4f, 0.028f});
        b.Beam({0.165f, 0, -0.18f}, {0.165f, 0.69f, -0.22f}, {0.028f, 0.028f});
    });
    // The box ends at z 0.1 while the seat goes on to 0.19, so bodies can come in over its front
    // edge.
    return Finish(b, "Chair").Solid({0.34f, 0.8f, 0.3f}, {0, 0, -0.05f}).Seating(1);
}

SetPiece OfficeChair(uint32_t cloth) {
    MeshBuilder b;
    b.Paint(cloth).Box({0, kSeatHeight - 0.04f, 0}, {0.46f, 0.08f, 0.44f});
    b.BevelBox({0, 0.76f, -0.25f}, {0.44f, 0.46f, 0.07f}, 0.03f);
    b.Paint(kInk).Box({0, 0.2f, 0}, {0.05f, 0.32f, 0.05f}).Box({0, 0.48f, -0.26f}, {0.07f, 0.2f, 0.03f});
    b.Box({0, 0.04f, 0}, {0.54f, 0.05f, 0.05f}).Box({0, 0.04f, 0}, {0.05f, 0.05f, 0.54f});
    return Finish(b, "Office Chair").Solid({0.38f, 0.9f, 0.34f}, {0, 0, -0.08f}).Seating(1);
}

SetPiece Stool(uint32_t seat, float height) {
    MeshBuilder b;
    b.Paint(seat).Cylinder({0, height - 0.05f, 0}, {0, height, 0}, 0.18f, 8);
    b.Paint(kDarkWood).Radial(3, [&] { b.Beam({0, 0, 0.17f}, {0, height - 0.05f, 0.1f}, {0.035f, 0.035f}); });
    return Finish(b, "Stool").Solid({0.28f, height, 0.28f}).Seating(1);
}

SetPiece Bench(int seats, float height) {
    const float length = seats * 0.72f + 0.2f;
    MeshBuilder b;
    b.Paint(kWood).MirrorZ([&] { b.Box({0, height - 0.025f, 0.105f}, {length, 0.05f, 0.19f}); });
    b.Paint(kSlate).MirrorX([&] {
        b.Box({length / 2 - 0.2f, height / 2 - 0.025f, 0}, {0.06f, height - 0.05f, 0.34f});
    });
    // Seats are spaced like the 0.72 per seat in the length, so three sit at -0.72, 0 and 0.72 on
    // a bench of 2.36.
    return Finish(b, "Bench").Solid().Seating(seats, 0.72f).Within(60);
}

SetPiece ParkBench(int seats, float height) {
    SetPiece bench = Bench(seats, height);
    // The bench is centred and its box was measured from the planks, so twice Max.x gives back the
    // length.
    const float length = bench.Solids[0].Max.x * 2;
    MeshBuilder b;
    b.Append(*bench.Model).Paint(kWood);
    b.Row(2, {0, 0.16f, -0.025f}, [&] { b.Box({0, height + 0.2f, -0.24f}, {length, 0.12f, 0.035f}); });
    b.Paint(kSlate).MirrorX([&] {
        b.Beam({length / 2 - 0.2f, 0, -0.2f}, {length / 2 - 0.2f, height + 0.42f, -0.3f}, {0.05f, 0.05f});
    });
    // Only the model is swapped. Solids, shadow, seats and draw distance stay those of the plain
    // bench, so the backrest blocks nobody by itself.
    bench.Model = b.Build("Park Bench");
    return bench;
}

SetPiece Sofa(int seats, uint32_t cloth) {
    const float length = seats * 0.68f;
    MeshBuilder b;
    b.Paint(kDarkWood).Box({0, 0.06f, -0.08f}, {length + 0.1f, 0.12f, 0.56f});
    b.Paint(cloth).BevelBox({0, 0.275f, -0.04f}, {length, 0.31f, 0.56f}, 0.04f);
    b.BevelBox({0, 0.5f, -0.36f}, {length + 0.1f, 0.76f, 0.2f}, 0.06f);
    b.MirrorX([&] { b.BevelBox({length / 2 + 0.07f, 0.36f, -0.08f}, {0.16f, 0.5f, 0.66f}, 0.05f); });
    return Finish(b, "Sofa").Solid().Seating(seats, 0.68f);
}

SetPiece Cushion(uint32_t cloth, float thickness) {
    MeshBuilder b;
    // The bevel is held to half the thickness: 0.04 thick gives 0.02, and from 0.06 up it stays
    // 0.03.
    b.Paint(cloth).BevelBox({0, thickness / 2, 0}, {0.55f, thickness, 0.55f}, std::min(0.03f, thickness / 2));
    return Finish(b, "Cushion");
}

SetPiece Bed(uint32_t blanket) {
    MeshBuilder b;
    b.Paint(kSteel).Box({0, 0.3f, 0}, {0.98f, 0.06f, 2});
    b.Box({0, 0.7f, -0.98f}, {0.98f, 0.4f, 0.04f}).Box({0, 0.55f, 0.98f}, {0.98f, 0.2f, 0.04f});
    Legs(b, 0.47f, 0.98f, 0.6f, 0.045f);
    b.Paint(kChalk).Box({0, 0.4f, 0}, {0.92f, 0.14f, 1.9f}).BevelBox({0, 0.52f, -0.7f}, {0.58f, 0.12f, 0.36f}, 0.05f);
    b.Paint(blanket).BevelBox({0, 0.43f, 0.28f}, {1, 0.2f, 1.3f}, 0.04f);
    // Lower than the mesh: the head end rises to 0.9 but the box stops at 0.55.
    return Finish(b, "Bed").Solid({1, 0.55f, 2});
}

}  // namespace zv::props
