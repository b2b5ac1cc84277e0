#pragma once

#include <span>
#include <vector>

#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/renderer.h"

namespace zv {

/// A face is indoors if the air this far in front of it is.
inline constexpr float kFaceReach = 0.12f;

/// The scene's roofed spaces.
struct IndoorSpace {
    std::vector<Bounds> Boxes;
    /// Rises when the boxes change.
    int Version = 0;

    void Refresh(Scene& scene);
    bool Contains(Vec3 point) const;
    /// Falls from 1 to 0 over the first step out of doors, so that the light on someone leaving does not jump.
    float Near(Vec3 point) const;
};

/// What drawing remembers of a renderer from one picture to the next. A change of mesh discards it.
struct RendererCache {
    /// One slot's vertices as they lie in the batch pool.
    struct Pooled {
        const Mesh* Shape = nullptr;
        int Slot = 0;
        int Generation = -1;
        uint32_t FirstVertex = 0;
        int Placement = -1;
        Color Tint;
        Vec4 UvTransform;
        /// Whether any of its vertices has a share of room light.
        bool Indoors = false;
    };

    /// Brought up to date with the renderer's node.
    static RendererCache& Of(Renderer& renderer, const IndoorSpace& indoors);

    bool MovedLately() const;

    Mat4 ToWorld;
    Bounds WorldBounds;
    float Radius = 0;
    /// The whole thing's share of room light; `Straddles` says that each face must be asked instead.
    float Indoors = 0;
    bool Straddles = false;
    bool HasMoved = false;
    bool Mirrored = false;
    /// Rises with every change to the above.
    int Placement = 0;
    std::vector<Pooled> PooledSlots;

    const Mesh* ShapedMesh = nullptr;
    std::vector<float> ShapedWeights;
    VertexBuffers ShapedBuffers;
    /// The rows of each bone's matrix, from the mesh's space to the world.
    std::vector<glm::mat3x4> BoneMatrices;
    /// Rises whenever they are worked out; the device has them in `BoneBuffer` as they were at `BonesSent`.
    int BonesPosed = 0, BonesSent = -1;
    GlObject BoneBuffer;

private:
    void Place(const Renderer& renderer, const IndoorSpace& indoors);

    uint32_t world_version_ = 0;
    int indoors_version_ = 0;
    int64_t moved_frame_ = 0;
};

inline Vec4 UvTransformOf(const Material& material) {
    return {material.TextureScale, material.TextureOffset};
}

}  // namespace zv
