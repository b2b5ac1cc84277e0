/*
 * Answers what a renderer asks of a mesh's geometry: its box, its triangle count and a simpler
 * mesh for a distance. The box is worked out on first request and kept in `derived_`, so vertices
 * changed afterwards do not move it; assigning to the mesh drops it. `Simplified` builds a
 * separate mesh, which `AddLod` stores for `LodAt` to pick.
 */
#include "engine/render/mesh.h"

#include <meshoptimizer.h>

namespace zv {

BoneWeights BoneWeights::One(int bone) {
    return Two(bone, bone, 0);
}

BoneWeights BoneWeights::Two(int first, int second, float share) {
    // A bone's number is kept in one byte, which `kMaxBones` fits.
    return {{static_cast<uint8_t>(first), static_cast<uint8_t>(second), 0, 0}, {1 - share, share, 0, 0}};
}

Mesh::Derived& Mesh::Derived::operator=(const Derived& other) {
    // What is derived belongs to the mesh that it was made from; a copy makes its own.
    if (this == &other) return *this;
    HasBounds = false;
    Gpu.reset();
    return *this;
}

const Bounds& Mesh::GetBounds() const {
    if (!derived_.HasBounds) {
        derived_.Box = Vertices.empty() ? Bounds{kZero, kZero} : Bounds{};
        for (const Vertex& vertex : Vertices) derived_.Box.Include(vertex.Position);
        // Each shape counts by itself at full weight, so the box also holds the mesh when one is
        // fully on.
        for (const BlendShape& shape : BlendShapes) {
            for (size_t i = 0; i < std::min(Vertices.size(), shape.Offsets.size()); ++i) {
                derived_.Box.Include(Vertices[i].Position + shape.Offsets[i]);
            }
        }
        derived_.HasBounds = true;
    }
    return derived_.Box;
}

int Mesh::TriangleCount() const {
    size_t indices = 0;
    for (const Submesh& submesh : Submeshes) indices += submesh.Indices.size();
    return static_cast<int>(indices / 3);
}

const Mesh& Mesh::LodAt(float distance) const {
    const Mesh* chosen = this;
    for (const MeshLod& lod : Lods) {
        // With levels at 10 and 30, a distance of 35 passes both and the later wins. A level
        // without a mesh leaves the earlier choice.
        if (distance >= lod.Distance && lod.Simpler) chosen = lod.Simpler.get();
    }
    return *chosen;
}

std::shared_ptr<Mesh> Mesh::Simplified(float share) const {
    constexpr float kLargestError = 0.05f;  // of the mesh's size
    constexpr uint32_t kUnused = ~0u;

    auto simpler = std::make_shared<Mesh>();
    simpler->Name = Name;
    simpler->BindPoses = BindPoses;
    std::vector<uint32_t> renumbered(Vertices.size(), kUnused);
    for (const Submesh& submesh : Submeshes) {
        // The slot is copied even when empty, so slot numbers stay the same.
        std::vector<uint32_t>& kept = simpler->Submeshes.emplace_back(submesh).Indices;
        if (kept.empty()) continue;
        const size_t goal = static_cast<size_t>(Clamp01(share) * static_cast<float>(kept.size()));
        kept.resize(meshopt_simplify(kept.data(), submesh.Indices.data(), kept.size(), &Vertices[0].Position.x,
                                     Vertices.size(), sizeof(Vertex), goal, kLargestError, 0, nullptr));
        for (uint32_t& index : kept) {
            // The numbering is shared by the slots, so a vertex that two of them use is copied
            // once.
            if (renumbered[index] == kUnused) {
                renumbered[index] = static_cast<uint32_t>(simpler->Vertices.size());
                simpler->Vertices.push_back(Vertices[index]);
            }
            index = renumbered[index];
        }
        kept.shrink_to_fit();
    }
    simpler->Vertices.shrink_to_fit();
    return simpler;
}

}  // namespace zv
