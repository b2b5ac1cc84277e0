#include "engine/render/shared_meshes.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <map>
#include <span>
#include <tuple>

namespace zv {
namespace {

template <typename T>
bool SameBytes(std::span<const T> a, std::span<const T> b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}
template <typename T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return SameBytes(std::span<const T>(a), std::span<const T>(b));
}

// Bytes are compared, so that a shared mesh draws exactly as its own would; padding would make that unsound.
static_assert(sizeof(Vertex) == 2 * sizeof(Vec3) + sizeof(Color) + sizeof(Vec2) + sizeof(float) + sizeof(BoneWeights));
static_assert(sizeof(BoneWeights) == 4 + 4 * sizeof(float));

bool Same(const Mesh& a, const Mesh& b) {
    if (a.Name != b.Name || !SameBytes(a.Vertices, b.Vertices) || !SameBytes(a.BindPoses, b.BindPoses) ||
        a.Submeshes.size() != b.Submeshes.size() || a.BlendShapes.size() != b.BlendShapes.size() ||
        a.Lods.size() != b.Lods.size())
        return false;
    for (size_t i = 0; i < a.Submeshes.size(); ++i) {
        if (!SameBytes(a.Submeshes[i].Indices, b.Submeshes[i].Indices) ||
            !(a.Submeshes[i].Material == b.Submeshes[i].Material))
            return false;
    }
    for (size_t i = 0; i < a.BlendShapes.size(); ++i) {
        if (a.BlendShapes[i].Name != b.BlendShapes[i].Name ||
            !SameBytes(a.BlendShapes[i].Offsets, b.BlendShapes[i].Offsets))
            return false;
    }
    for (size_t i = 0; i < a.Lods.size(); ++i) {
        const MeshLod &x = a.Lods[i], &y = b.Lods[i];
        if (std::bit_cast<uint32_t>(x.Distance) != std::bit_cast<uint32_t>(y.Distance) || !x.Simpler != !y.Simpler ||
            (x.Simpler && x.Simpler != y.Simpler && !Same(*x.Simpler, *y.Simpler)))
            return false;
    }
    return true;
}

using Key = std::tuple<std::string, size_t, int>;

}  // namespace

MeshPtr SharedMesh(MeshPtr mesh) {
    if (!mesh) return mesh;
    // Held weakly, so that a mesh goes with the last renderer that shows it; the gone are cleared when their like
    // comes again, as each load of a scene builds the same.
    static std::map<Key, std::vector<std::weak_ptr<const Mesh>>> in_use;
    auto& alike = in_use[Key(mesh->Name, mesh->Vertices.size(), mesh->TriangleCount())];
    std::erase_if(alike, [](const std::weak_ptr<const Mesh>& known) { return known.expired(); });
    for (const std::weak_ptr<const Mesh>& known : alike) {
        MeshPtr shared = known.lock();
        if (shared == mesh || Same(*shared, *mesh)) return shared;
    }
    alike.push_back(mesh);
    return mesh;
}

}  // namespace zv
