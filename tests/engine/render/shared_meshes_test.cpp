/*
 * Tests that SharedMesh hands out one mesh for equal ones, tells apart meshes that differ in a
 * single detail, and does not keep a mesh alive by itself. Prop() builds equal but separate
 * meshes, so comparing pointers shows whether sharing took place.
 */
#include "engine/render/shared_meshes.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/render/mesh_builder.h"

namespace zv {
namespace {

/// A box with a simpler level of detail, changed by `change` before it is built.
MeshPtr Prop(const std::function<void(Mesh&)>& change = {}) {
    MeshBuilder b;
    b.Paint(0x86B963u).Box(kZero, Vec3(1));
    // Held as a mutable mesh so that the detail and the change can still be added. Callers get it
    // as a MeshPtr.
    const std::shared_ptr<Mesh> mesh = b.Build("Prop");
    mesh->AddLod(20, MeshBuilder().Box(kZero, Vec3(1)).Build("Prop"));
    if (change) change(*mesh);
    return mesh;
}

TEST(SharedMeshesTest, OnlyAMeshAlikeInEveryByteIsShared) {
    const MeshPtr first = SharedMesh(Prop());
    EXPECT_EQ(SharedMesh(Prop()), first);
    EXPECT_EQ(SharedMesh(first), first);

    // Each entry alters one thing in an otherwise equal mesh. -0.0f == 0 is true, so the changed
    // sign is caught only by comparing bytes.
    const std::pair<const char*, std::function<void(Mesh&)>> changes[] = {
        {"a name", [](Mesh& m) { m.Name = "Other"; }},
        {"a vertex's colour", [](Mesh& m) { m.Vertices[3].Tint.g = 0.5f; }},
        {"a zero's sign", [](Mesh& m) { m.Vertices[0].Uv.x = m.Vertices[0].Uv.x == 0 ? -0.0f : 0; }},
        {"a corner", [](Mesh& m) { std::swap(m.Submeshes[0].Indices[0], m.Submeshes[0].Indices[1]); }},
        {"a material", [](Mesh& m) { m.Submeshes[0].Material.Tint = kRed; }},
        {"a blend shape",
         [](Mesh& m) {
             m.BlendShapes.push_back({"Shape", {}});
         }},
        {"a bone", [](Mesh& m) { m.BindPoses.emplace_back(1); }},
        {"the detail's distance", [](Mesh& m) { m.Lods[0].Distance = 21; }},
        {"the detail's mesh", [](Mesh& m) { m.Lods[0].Simpler = MeshBuilder().Box(kZero, Vec3(2)).Build("Prop"); }},
    };
    for (const auto& [name, change] : changes) {
        // The unchanged mesh is still held by first, so getting the new one back means it was not
        // taken for that.
        const MeshPtr changed = Prop(change);
        EXPECT_EQ(SharedMesh(changed), changed) << name;
    }
}

TEST(SharedMeshesTest, AMeshNoLongerInUseIsNotKept) {
    std::weak_ptr<const Mesh> gone;
    {
        const MeshPtr first = SharedMesh(Prop([](Mesh& m) { m.Name = "Gone"; }));
        gone = first;
    }
    // Leaving the block dropped the last owner, so expiry shows that the sharing itself holds no
    // owning reference.
    EXPECT_TRUE(gone.expired());
    const MeshPtr again = Prop([](Mesh& m) { m.Name = "Gone"; });
    EXPECT_EQ(SharedMesh(again), again);
}

}  // namespace
}  // namespace zv
