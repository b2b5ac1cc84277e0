#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace zv {

// A packed asset file is data only: pictures, meshes, clips and the objects made of them. Nothing in it runs.

struct PackSubmesh {
    std::vector<uint32_t> Indices;
    /// Into `PackData::Textures`, or -1 for none.
    int32_t Texture = -1;
    Color Tint{1, 1, 1, 1};
};

struct PackMesh {
    std::string Name;
    std::vector<Vertex> Vertices;
    std::vector<PackSubmesh> Submeshes;
    /// Empty for a rigid mesh.
    std::vector<Mat4> BindPoses;
};

struct PackNode {
    std::string Name;
    /// An earlier node of the object; -1 for the first, which is the object itself, and only for it.
    int32_t Parent = -1;
    Vec3 Position{0};
    Quat Rotation = kNoRotation;
    Vec3 Scale{1};
    /// Into `PackData::Meshes`, or -1.
    int32_t Mesh = -1;
    /// For a skinned mesh, the nodes of this object that are its bones, one for each bind pose.
    std::vector<int32_t> Bones;
};

struct PackObject {
    std::string Name;
    std::vector<PackNode> Nodes;
    /// The object plays the pack's clips.
    bool Animated = false;
};

struct PackData {
    /// PNG or JPEG files.
    std::vector<std::string> Textures;
    std::vector<PackMesh> Meshes;
    /// A baked clip file, or empty.
    std::string Clips;
    std::vector<PackObject> Objects;
};

/// The most that one pack may hold, so that a file can't ask for memory without bound.
inline constexpr size_t kPackMostVertices = 1 << 20;
inline constexpr size_t kPackMostNodes = 1 << 12;

std::string EncodePack(const PackData& pack);
/// Throws on anything that isn't a whole and sound pack: every count, size and index is checked.
PackData DecodePack(std::string_view bytes);

}  // namespace zv
