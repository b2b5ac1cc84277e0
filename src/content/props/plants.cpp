/*
 * Grows trees, bushes, beds and rocks from a few rounded shapes, varied by Scatter and by turning
 * each part a fixed angle from the last. Scatter is fed from the part's index and often the
 * variant, with offsets such as + 40 or + 90 so that two properties of one part don't draw the
 * same number. Trees, bushes and beds build simpler meshes too and attach them with AddLod; the
 * others go through Finish with a single mesh. Solid boxes on trees cover the trunk alone.
 */
#include <cmath>

#include "content/props/outdoors.h"
#include "engine/core/grid.h"

namespace zv::props {

using namespace paint;

namespace {

constexpr float kFar = 400;
constexpr uint32_t kBark = 0x8A6450;
const Color kUnderside{0.88f, 0.82f, 0.86f, 1};
const Color kSunlit{1, 1, 1, 1};

/// Clouds of foliage on forked branches. `detail` 2 is the full tree, 0 a few facets.
std::shared_ptr<Mesh> Tree(int variant, int detail, uint32_t light, uint32_t dark, const char* name) {
    MeshBuilder b;
    // The number of sides falls with the detail: 7, 5 and 3 for 2, 1 and 0.
    b.Paint(kBark).Lathe({}, {{0.36f, 0}, {0.23f, 0.5f}, {0.17f, 3.4f}}, 3 + detail * 2);
    // Leaves let light through, so their shaded side is never dark.
    b.Flat().Glow(0.4f).Gradient(kUnderside, kSunlit, [&] {
        b.Paint(light);
        if (detail == 0) {
            b.Ellipsoid({0, 4.2f, 0}, {3, 1.9f, 3}, 6);
            // This leaves only the Gradient callback; the mesh is still built below, with one
            // ellipsoid for the whole crown.
            return;
        }
        b.Ellipsoid({0, 5, 0}, {2, 1.4f, 2}, 4 + detail * 2);
        for (int i = 0; i < 5; ++i) {
            // The detail plays no part in size or position, so the simpler tree has its clouds
            // where the full one has them and the change between the two shows less.
            const float size = 1.2f + Scatter(variant * 9 + i) * 0.5f;
            const Vec3 centre{0, 3.5f + Scatter(variant * 7 + i + 40) * 0.9f, 1.85f};
            b.At({}, {0, i * 72.0f + variant * 25, 0}, [&] {
                b.Paint(i % 2 ? light : dark).Ellipsoid(centre, {size, size * 0.72f, size}, 3 + detail * 2);
                if (detail < 2) return;
                b.Paint(i % 2 ? dark : light).Sphere(centre + Vec3(1.05f, 0.55f - i % 2 * 0.8f, 0.55f), 0.62f, 6);
                // Push and Pop confine the bark paint and the missing glow to this branch. Without
                // them the next clouds would lose their glow.
                b.Push().Glow(0).Paint(kBark).Cone({0, 1.7f + i * 0.15f, 0}, centre, 0.12f, 0.05f, 4).Pop();
            });
        }
    });
    return b.Build(name);
}

SetPiece Tree(int variant, uint32_t light, uint32_t dark, const char* name) {
    // The full mesh carries the two simpler ones, attached at 30 and 75. All three need the same
    // variant and colours to pass for one tree.
    const auto mesh = Tree(variant, 2, light, dark, name);
    mesh->AddLod(30, Tree(variant, 1, light, dark, name));
    mesh->AddLod(75, Tree(variant, 0, light, dark, name));
    return SetPiece{mesh}.Solid({0.5f, 3, 0.5f}).Within(kFar);
}

/// A kerbed bed of earth, with `plant` made at every 0.5 m when seen from near.
SetPiece Bed(const char* name, float width, float depth, uint32_t from_afar,
             const std::function<void(MeshBuilder&, int)>& plant) {
    const auto bed = [&](MeshBuilder& b, uint32_t top) {
        b.Paint(kClay).Box({0, 0.16f, 0}, {width, 0.36f, depth});
        b.Paint(top).Panel({0, 0.35f, 0}, {width - 0.2f, depth - 0.2f}, kUp);
    };
    MeshBuilder b;
    // The simple bed has no plants, so its top is painted in their colour instead of the soil's.
    bed(b, from_afar);
    const MeshPtr simple = b.Build(name);
    bed(b, kSoil);
    // A bed of 2 by 1 has 4 columns and 2 rows, 8 plants in all. They stand 0.46 and 0.42 apart,
    // less than the 0.5 used for counting, which keeps the outer ones off the kerb. If either side
    // is below 0.5 the loop doesn't run, so it never divides by zero columns.
    const int columns = static_cast<int>(width / 0.5f), rows = static_cast<int>(depth / 0.5f);
    for (int n = 0; n < columns * rows; ++n) {
        const Vec3 foot{(n % columns - (columns - 1) / 2.0f) * 0.46f, 0.35f,
                        (RowOf(n, columns) - (rows - 1) / 2.0f) * 0.42f};
        b.At(foot, {0, Scatter(n) * 360, 0}, [&] { plant(b, n); });
    }
    const auto mesh = b.Build(name);
    mesh->AddLod(28, simple);
    return SetPiece{mesh}.Solid({width, 0.5f, depth}).Within(90);
}

}  // namespace

SetPiece FallenPetals() {
    MeshBuilder b;
    for (int n = 0; n < 64; ++n) {
        // The petals lie in a ring that starts 0.6 from the centre. Steps of 137.5 degrees, the
        // golden angle, spread them without visible spokes.
        const Vec3 centre = Euler(0, n * 137.5f, 0) * kForward * (0.6f + Scatter(n) * 3.4f);
        b.Paint(n % 2 ? 0xFAD0DAu : 0xF2AFC2u).Disc(centre, 0.035f + Scatter(n + 90) * 0.035f, kUp, 5);
    }
    return Finish(b, "Fallen Petals");
}

SetPiece Wildflowers(int variant) {
    MeshBuilder b;
    for (int n = 0; n < 7; ++n) {
        b.At(Euler(0, n * 137.5f, 0) * kForward * (0.2f + Scatter(variant * 7 + n) * 1.1f), [&] {
            b.Paint(0x6FAE5C).Lathe({}, {{0.09f, -0.03f}, {0, 0.2f}}, 3);
            // Plants 0, 3 and 6 stay without a flower, so four of the seven bloom.
            if (n % 3) b.Paint(variant % 2 ? kGold : kChalk).Disc({0, 0.2f, 0}, 0.055f, kUp, 5);
        });
    }
    return Finish(b, "Wildflowers");
}

SetPiece CherryTree(int variant) {
    return Tree(variant, 0xFAD0DA, 0xF2AFC2, "Cherry Tree");
}

SetPiece LeafyTree(int variant) {
    return Tree(variant, 0x8DBB62, 0x67A058, "Tree");
}

SetPiece PineTree() {
    MeshBuilder b;
    b.Paint(kBark).Lathe({}, {{0.3f, 0}, {0.2f, 2}}, 4);
    b.Flat().Paint(0x4A8A66).Gradient(kUnderside, kSunlit, [&] {
        // Each tier starts below the tip of the one before: the first spans 1.9 to 5 and the
        // second 3.6 to 6.7. The trunk ends at 2, just inside the lowest.
        for (int tier = 0; tier < 3; ++tier)
            b.Cone({0, 1.9f + tier * 1.7f, 0}, {0, 5 + tier * 1.7f, 0}, 2.3f - tier * 0.55f, 0, 6);
    });
    return Finish(b, "Pine Tree").Solid({0.5f, 3, 0.5f}).Within(kFar);
}

SetPiece Bush(uint32_t flowers, int blooms, float bloom_radius) {
    // The first three numbers are the centre of a clump and the fourth is its radius.
    const std::array<Vec4, 3> clumps{Vec4(-0.1f, 0.45f, 0, 0.6f), Vec4(0.45f, 0.28f, 0.12f, 0.45f),
                                     Vec4(-0.55f, 0.22f, -0.12f, 0.4f)};
    const auto bush = [&](int sides, int count) {
        MeshBuilder b;
        b.Flat().Glow(0.4f).Gradient(kUnderside, kSunlit, [&] {
            for (const Vec4& clump : clumps)
                b.Paint(clump.x > 0 ? 0x86B963u : 0x6AA55Cu).Sphere(Vec3(clump), clump.w, sides);
        });
        // Blooms go to the clumps in turn, and a flower colour of 0 ends the loop before the first
        // one.
        for (int i = 0; flowers != 0 && i < count; ++i) {
            const Vec4& clump = clumps[i % clumps.size()];
            // The negative pitch tilts the direction upwards by up to 75 degrees, so blooms keep
            // to the upper half. Moving out by the clump's radius puts the disc on its surface,
            // facing outwards.
            const Vec3 out = Euler(-Scatter(i) * 75, i * 137.5f, 0) * kForward;
            b.Paint(flowers).Disc(Vec3(clump) + out * clump.w, bloom_radius, out, 5);
        }
        return b.Build("Bush");
    };
    const auto mesh = bush(9, blooms);
    mesh->AddLod(22, bush(5, 0));
    return SetPiece{mesh}.Solid({1.4f, 0.95f, 0.9f}).Within(70);
}

SetPiece Hedge(float length, float height) {
    MeshBuilder b;
    b.Paint(0x65A05A).Gradient(kUnderside, kSunlit, [&] {
        // The box reaches 0.2 into the ground, which buries its lower bevel: a height of 1.1 spans
        // -0.2 to 1.1.
        b.BevelBox({0, height / 2 - 0.1f, 0}, {length, height + 0.2f, 0.9f}, 0.18f);
    });
    return Finish(b, "Hedge").Solid().Within(150);
}

SetPiece FlowerBed(float width, float depth, int variant) {
    constexpr std::array kPetals{kVermilion, kGold, kBlossom, kChalk, 0xA88BD0u};
    // Plants alternate between two neighbouring colours, wrapping at the end: variant 4 mixes the
    // last with the first. The even one also colours the bed from afar.
    const auto petals = [&](int n) { return kPetals[(variant + n % 2) % kPetals.size()]; };
    return Bed("Flower Bed", width, depth, petals(0), [&](MeshBuilder& b, int n) {
        const float height = 0.22f + Scatter(n + 7) * 0.16f;
        b.Paint(kLeaf).Lathe({}, {{0.13f, 0}, {0, height + 0.04f}}, 3);
        b.Paint(petals(n)).Lathe({0, height, 0}, {{0, -0.03f}, {0.085f, 0.08f}, {0, 0.1f}}, 4);
    });
}

SetPiece VegetableBed(float width, float depth) {
    return Bed("Vegetable Bed", width, depth, kLeaf, [](MeshBuilder& b, int n) {
        b.Flat().Paint(n % 3 ? 0x93C46Au : 0x5E9A58u).Lathe({}, {{0.08f, 0}, {0.19f, 0.12f}, {0, 0.24f}}, 4);
    });
}

SetPiece Rock(int variant) {
    MeshBuilder b;
    b.Flat()
        .Paint(variant % 2 ? kStone : 0xA5A3A6)
        .At({0, 0.15f, 0}, {Scatter(variant) * 20, variant * 50.0f, 12}, [&] {
            // The centre is only 0.15 above the ground, less than the rock's half height of at
            // least 0.45, so its lower part is sunk in.
            b.Ellipsoid({}, {0.75f, 0.45f + Scatter(variant + 3) * 0.2f, 0.55f}, 5);
        });
    return Finish(b, "Rock").Solid({0.9f, 0.6f, 0.9f}).Within(70);
}

}  // namespace zv::props
