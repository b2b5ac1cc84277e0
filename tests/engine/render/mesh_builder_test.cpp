/*
 * Checks the solids of MeshBuilder by their volume, which goes wrong if a face is missing or
 * turned inside out, so one number tests a whole shape. A second test simplifies a mesh and checks
 * that its slots, its height and the choice of detail by distance survive.
 */
#include "engine/render/mesh_builder.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

/// The volume enclosed, which is negative for a solid that is inside out and wrong for one with a hole.
float VolumeOf(const Mesh& mesh) {
    // Each triangle forms a tetrahedron with the origin, whose signed volume is a sixth of the
    // triple product. Faces turned away from the origin add and the others subtract, so a closed
    // solid gives the same sum wherever it stands.
    float volume = 0;
    for (const Submesh& submesh : mesh.Submeshes) {
        for (size_t i = 0; i < submesh.Indices.size(); i += 3) {
            const auto corner = [&](size_t k) { return mesh.Vertices[submesh.Indices[i + k]]; };
            const Vec3 area =
                glm::cross(corner(1).Position - corner(0).Position, corner(2).Position - corner(0).Position);
            EXPECT_GE(glm::dot(area, corner(0).Normal), 0) << "a normal points inwards";
            volume += glm::dot(corner(0).Position, area) / 6;
        }
    }
    return volume;
}

TEST(MeshBuilderTest, SolidsAreClosedAndFaceOutwardsEvenMirrored) {
    MeshBuilder b;
    const std::vector<Vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // Volumes come from the plain formulas: the beam is 5 long, so 5 * 1 * 2 = 10, and the cup is
    // a cylinder of 8 pi less a bore of pi.
    const std::tuple<const char*, MeshBuilder::Shapes, float> solids[] = {
        {"block",
         [&] {
             b.Block({1, 2, 3}, kZero);
         },
         6},
        {"bevelled box", [&] { b.BevelBox(kZero, Vec3(2), 0.1f); }, 7.885f},
        {"beam",
         [&] {
             b.Beam(kZero, {0, 3, 4}, {1, 2});
         },
         10},
        {"cylinder", [&] { b.Cylinder(kUp, -kUp, 1, 48); }, 2 * kPi},
        {"faceted cone", [&] { b.Flat().Cone(kZero, 3.0f * kRight, 1, 0, 48); }, kPi},
        {"sphere", [&] { b.Sphere(kZero, 1, 48); }, 4 * kPi / 3},
        {"capsule", [&] { b.Capsule(kZero, kForward, 1, 48); }, 7 * kPi / 3},
        {"torus", [&] { b.Torus(kZero, 2, 0.5f, 48, 48); }, kPi * kPi},
        {"cup",
         [&] {
             b.Lathe(kZero, {{0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 0}, {0, 0}}, 48);
         },
         7 * kPi},
        {"tube",
         [&] {
             b.Tube({kZero, kUp, 2.0f * kUp}, 1, 48);
         },
         2 * kPi},
        {"extrusion", [&] { b.Extrude(ell, 2, 0); }, 6},
        {"prism",
         [&] {
             b.Prism({ell.rbegin(), ell.rend()}, 0, 1);
         },
         3},
        {"appended", [&] { b.Append(*MeshBuilder().Box(kZero, kOne).Build()); }, 1},
    };
    for (const auto& [name, make, volume] : solids) {
        SCOPED_TRACE(name);
        // Make runs once as it is and once mirrored, hence twice the volume below. A mirrored half
        // left inside out would cancel the other and give about 0.
        b.MirrorX([&] { b.At({3, 1, 2}, {20, 30, 40}, make); });
        EXPECT_NEAR(VolumeOf(*b.Build()) / (2 * volume), 1, 0.012f);
    }
}

TEST(MeshBuilderTest, SimplifyingKeepsSlotsAndShape) {
    MeshBuilder b;
    b.Slot(0).Sphere(kZero, 1, 32).Slot(2).Sphere(kUp * 3.0f, 1, 32);
    const auto mesh = b.Build();
    mesh->AddLod(10, 0.25f);
    const Mesh& far = mesh->LodAt(11);
    EXPECT_EQ(&mesh->LodAt(9), mesh.get());
    EXPECT_LE(far.TriangleCount(), mesh->TriangleCount() / 3);
    // Slot 1 was skipped and stays as an empty submesh, so that slot 2 keeps its number.
    EXPECT_EQ(far.Submeshes.size(), 3u);
    EXPECT_NEAR(far.GetBounds().Max.y, 4, 0.1f);
}

}  // namespace
}  // namespace zv
