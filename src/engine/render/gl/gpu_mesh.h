#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/gl/gl_object.h"
#include "engine/render/image.h"
#include "engine/render/mesh.h"

namespace zv {

/// A vertex as mesh.vert reads it.
struct PackedVertex {
    Vec3 Position;
    glm::i8vec4 NormalAndGlow;
    /// The way an outline grows, which is shared across hard edges; and how far indoors the vertex is.
    glm::i8vec4 HullAndIndoors;
    Pixel Tint;
    Vec2 Uv;
    std::array<uint8_t, 4> Bones;
    std::array<uint8_t, 4> Weights;
};

glm::i8vec4 PackSigned(Vec3 direction, float extra);

/// Placing more vertices than this anew in every picture costs more than a call of their own, so a moving mesh with
/// more is drawn by itself.
inline constexpr size_t kMostMovingVertices = 500;

/// Buffers of packed vertices and 32-bit indices.
class VertexBuffers {
public:
    bool Exists() const { return array_.Id() != 0; }
    /// Binds them for drawing and filling, making them on first use.
    void Bind();

private:
    GlObject array_, vertices_, indices_;
};

/// A mesh laid out for drawing: each slot's vertices and indices lie together, in the order of the slots.
struct GpuMesh {
    /// Flat things face a few ways, which tell whether the sun can reach any of their faces.
    static constexpr int kMostFacings = 6;
    struct Slot {
        uint32_t FirstVertex = 0, VertexCount = 0, FirstIndex = 0, IndexCount = 0;
        /// The distinct normals, unless there are more than `kMostFacings`.
        std::array<Vec3, kMostFacings> Facings{};
        int FacingCount = 0;
        bool FacesEveryWay = false;
        /// Whether every face lies square to the one facing, within `kLeastSquareness`, and is wound to face that
        /// way; then the lowest of its corners along the facing, and the middle and size of its box.
        bool OneWay = false;
        float Lowest = 0;
        Vec3 Centre{};
        float Extent = 0;
    };
    /// The least cosine between a one-way slot's faces and its facing.
    static constexpr float kLeastSquareness = 0.999999f;

    static GpuMesh& Of(const Mesh& mesh);

    /// Binds the mesh's own buffers, uploading them on first use.
    void Bind();
    /// Fills other buffers with the mesh bent by its blend shapes.
    void UploadShaped(const Mesh& mesh, std::span<const float> weights, VertexBuffers& buffers) const;

    std::vector<PackedVertex> Vertices;
    std::vector<uint32_t> Indices;
    std::vector<Slot> Slots;
    std::vector<uint8_t> UsedBones;
    bool NeedsFourBones = false;

private:
    void Upload(std::span<const PackedVertex> vertices, VertexBuffers& buffers) const;

    std::vector<uint32_t> sources_;
    VertexBuffers buffers_;
};

}  // namespace zv
