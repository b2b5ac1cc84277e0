#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/math.h"
#include "engine/render/material.h"

namespace zv {

class Mesh;
struct GpuMesh;
using MeshPtr = std::shared_ptr<const Mesh>;

/// The bones that move a vertex, as indices into `Mesh::BindPoses`. Two cost less to draw than three or four.
struct BoneWeights {
    std::array<uint8_t, 4> Bones{};
    std::array<float, 4> Weights{1, 0, 0, 0};

    static BoneWeights One(int bone);
    /// `share` of the second bone, the rest of the first.
    static BoneWeights Two(int first, int second, float share);
};

struct Vertex {
    Vec3 Position{};
    Vec3 Normal{0, 1, 0};
    Color Tint{1, 1, 1, 1};
    Vec2 Uv{};
    /// 1 keeps its full colour in any light: lamps, screens.
    float Glow = 0;
    BoneWeights Skin{};
};

/// The triangles of one material slot, clockwise seen from the front.
struct Submesh {
    std::vector<uint32_t> Indices;
    /// What a renderer starts with in this slot.
    zv::Material Material{};
};

/// How far each vertex moves at weight 100.
struct BlendShape {
    std::string Name;
    std::vector<Vec3> Offsets;
};

/// A simpler mesh, with the same bones and slots, to draw from `Distance` metres on. Slots may be left empty.
struct MeshLod {
    float Distance = 0;
    MeshPtr Simpler;
};

/// Geometry, shared between renderers. Fill it (usually with `MeshBuilder`) before giving it to one, and leave it then.
class Mesh {
public:
    static constexpr int kMaxBones = 128;

    std::string Name;
    std::vector<Vertex> Vertices;
    std::vector<Submesh> Submeshes;
    /// For each bone, from the mesh's space to the bone's: the inverse of the bone's matrix at rest.
    std::vector<Mat4> BindPoses;
    std::vector<BlendShape> BlendShapes;
    /// Nearest first.
    std::vector<MeshLod> Lods;

    const Bounds& GetBounds() const;
    int TriangleCount() const;
    const Mesh& LodAt(float distance) const;

    /// A copy with about `share` of the triangles, or as few as keep its shape.
    std::shared_ptr<Mesh> Simplified(float share) const;
    void AddLod(float distance, MeshPtr simpler) { Lods.push_back({distance, std::move(simpler)}); }
    void AddLod(float distance, float share) { AddLod(distance, Simplified(share)); }

private:
    friend struct GpuMesh;

    /// What is worked out from the geometry; a copy, which is about to be changed, starts without it.
    struct Derived {
        Derived() = default;
        Derived(const Derived&) {}
        Derived& operator=(const Derived&);

        bool HasBounds = false;
        Bounds Box{};
        std::shared_ptr<GpuMesh> Gpu;
    };
    mutable Derived derived_;
};

}  // namespace zv
