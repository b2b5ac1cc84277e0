/*
 * Provides the building blocks shared by the outdoor areas: paving, edged paths, garden walls,
 * railings and planted trees. Path builds on Pave, and the Railing that takes two points turns
 * them into a Site and a length for the other one.
 */
#include "content/school/grounds/outside.h"

#include "engine/render/renderer.h"

namespace zv::school {

using namespace paint;

void Pave(Site& site, const Surface& surface, const Plot& plot, float y) {
    MeshBuilder b;
    Cover(b, surface, plot, y);
    site.Draw(b, "Ground").Get<Renderer>()->CastShadows = false;
}

void Path(Site& site, const Surface& surface, const Plot& plot, float y) {
    constexpr float kEdge = 0.22f;
    // Just under its own paving, and so under that of its neighbours.
    const float edge_y = y - (y > kPathY ? 0.003f : 0.008f);
    Pave(site, {"paving", 0.9f, 0xB9A58C},
         {plot.West - kEdge, plot.South - kEdge, plot.East + kEdge, plot.North + kEdge}, edge_y);
    Pave(site, surface, plot, y);
}

void GardenWall(Site& site, Vec3 from, Vec3 to, float height) {
    const float length = Distance(from, to);
    Site wall = site.Within("Garden Wall", (from + to) / 2.0f, zv::YawOf(to - from));
    MeshBuilder b;
    b.Paint(0xF2E2C4).Box({0, height / 2, 0}, {0.4f, height, length});
    b.Paint(0xCE8F6E).Box({0, 0.2f, 0}, {0.46f, 0.6f, length + 0.04f});
    b.Paint(kTeal).Extrude({{-0.38f, height}, {0, height + 0.28f}, {0.38f, height}}, -length / 2 - 0.1f,
                           length / 2 + 0.1f);
    // Painted piers, flat so that a long wall stays cheap.
    const int bays = std::max(1L, std::lround(length / 5));
    // A wall of 10 m has two bays and so one pier, in its middle; a wall of one bay has none. The
    // panels lie 2.5 cm off the wall's face, behind the plinth.
    b.Paint(0xCE8F6E).MirrorX([&] {
        b.Row(bays - 1, {0, 0, length / bays}, [&] {
            b.Panel({0.225f, height / 2, length / bays - length / 2}, {0.5f, height}, kRight);
        });
    });
    wall.Draw(b, "Wall");
    wall.Opaque(Bounds::Around({0, height / 2, 0}, {0.4f, height, length}));
}

void Railing(Site site, float length, float height) {
    const int spans = std::max(1L, std::lround(length / 2));
    const int rails = std::lround(height / 0.36f);
    MeshBuilder b;
    b.Paint(kTeal).Box({length / 2, height, 0}, {length + 0.08f, 0.07f, 0.07f});
    const MeshPtr top = b.Build();
    // The far version comes first, with crossed flat strips for posts and no lower rails. The top
    // rail is kept as a mesh so that both versions can reuse it.
    b.Append(*top).Paint(kTeal).Row(spans + 1, {length / spans, 0, 0}, [&] {
        b.MirrorZ([&] { b.Panel({0, height / 2, 0}, {0.1f, height}); });
    });
    const MeshPtr flat = b.Build();
    b.Append(*top).Paint(kTeal).Row(spans + 1, {length / spans, 0, 0}, [&] {
        b.Box({0, height / 2, 0}, {0.06f, height, 0.06f});
    });
    b.Paint(kChalk).Row(rails - 1, {0, height / rails, 0}, [&] {
        b.Box({length / 2, height / rails, 0}, {length, 0.035f, 0.035f});
    });
    const auto mesh = b.Build("Railing");
    mesh->AddLod(45, flat);
    site.Put(SetPiece{mesh}.Solid({length, height, 0.1f}, {length / 2, 0, 0}).Within(250), kZero);
}

void Railing(Site& site, Vec3 from, Vec3 to, float height) {
    // YawOf points z along the line, but a railing runs along x, hence the 90 degrees taken off.
    Railing(site.Within("Railing", from, zv::YawOf(to - from) - 90), Distance(from, to), height);
}

Node& Plant(Site& site, const SetPiece& tree, At at, float scale) {
    // The number comes from the tree's place, so callers need not supply one. It may be negative,
    // and n & 1 still yields 0 or 1 where n % 2 could yield -1.
    const int n = static_cast<int>(at.x * 13 + at.z * 7);
    // The model's name decides what lies beneath, so renaming the cherry tree's mesh would swap
    // its petals for wildflowers.
    site.Put(tree.Model->Name == "Cherry Tree" ? props::FallenPetals() : props::Wildflowers(n & 1), at);
    return site.Put(tree, at, std::floor(Scatter(n) * 360)).SetLocalScale(scale * (0.92f + Scatter(n + 1) * 0.25f));
}

}  // namespace zv::school
