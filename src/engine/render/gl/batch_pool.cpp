#include "engine/render/gl/batch_pool.h"

#include <algorithm>
#include <utility>

#include "engine/render/transforms.h"

namespace zv {
namespace {

/// Numbered across pools, so that nothing left from an earlier one passes for current.
int NextGeneration() {
    static int generation = 0;
    return ++generation;
}

void Turn(glm::i8vec4& packed, const Mat3& matrix) {
    packed = {glm::i8vec3(Direction(matrix * Vec3(packed)) * 127.0f), packed.w};
}

/// The mean of the matrices of the vertex's bones.
Mat4 SkinOf(const PackedVertex& vertex, const std::vector<glm::mat3x4>& bones) {
    glm::mat3x4 rows(0);
    for (size_t i = 0; i < vertex.Bones.size(); ++i) {
        if (vertex.Weights[i] > 0) rows += bones[vertex.Bones[i]] * (vertex.Weights[i] / 255.0f);
    }
    return Mat4(glm::transpose(rows));
}

}  // namespace

void BatchPool::BeginPicture() {
    const bool was_fresh = std::exchange(fresh_, false);
    if (buffers_.Exists() && !overflowed_) return;
    // Running out in the first picture means the scene needs more; later, the room of renderers gone comes back.
    if (overflowed_ && was_fresh) capacity_ = std::min(2 * capacity_, kMostCapacity);
    buffers_.Bind();
    glBufferData(GL_ARRAY_BUFFER, capacity_ * sizeof(PackedVertex), nullptr, GL_DYNAMIC_DRAW);
    generation_ = NextGeneration();
    used_ = 0;
    overflowed_ = false;
    fresh_ = true;
}

void BatchPool::Empty() {
    buffers_ = {};
    capacity_ = kFirstCapacity;
    overflowed_ = false;
}

std::optional<uint32_t> BatchPool::Hold(RendererCache& cache, const Mesh& mesh, int slot, const Material& material,
                                        const IndoorSpace& indoors) {
    auto pooled = std::ranges::find_if(cache.PooledSlots, [&](auto& p) { return p.Shape == &mesh && p.Slot == slot; });
    if (pooled == cache.PooledSlots.end()) pooled = cache.PooledSlots.insert(pooled, {&mesh, slot});

    const GpuMesh::Slot& range = GpuMesh::Of(mesh).Slots[slot];
    if (pooled->Generation != generation_) {
        if (range.VertexCount > capacity_ - used_) {
            overflowed_ = true;
            return std::nullopt;
        }
        *pooled = {&mesh, slot, generation_, used_};
        used_ += range.VertexCount;
    }
    if (pooled->Placement != cache.Placement || pooled->Tint != material.DrawnTint() ||
        pooled->UvTransform != UvTransformOf(material)) {
        pooled->Placement = cache.Placement;
        pooled->Tint = material.DrawnTint();
        pooled->UvTransform = UvTransformOf(material);
        Fill(cache, *pooled, indoors);
    }
    return pooled->FirstVertex - range.FirstVertex;
}

void BatchPool::Fill(const RendererCache& cache, const RendererCache::Pooled& pooled, const IndoorSpace& indoors) {
    const GpuMesh& mesh = GpuMesh::Of(*pooled.Shape);
    const GpuMesh::Slot& range = mesh.Slots[pooled.Slot];
    const auto source = std::span(mesh.Vertices).subspan(range.FirstVertex, range.VertexCount);
    placed_.assign(source.begin(), source.end());

    Mat4 to_world = cache.ToWorld;
    Mat3 turn = NormalMatrix(to_world);
    const int8_t room_light = PackSigned(kZero, cache.Indoors).w;
    for (PackedVertex& vertex : placed_) {
        if (!cache.BoneMatrices.empty()) {
            to_world = SkinOf(vertex, cache.BoneMatrices);
            turn = Mat3(to_world);
        }
        vertex.Position = TransformPoint(to_world, vertex.Position);
        Turn(vertex.NormalAndGlow, turn);
        Turn(vertex.HullAndIndoors, turn);
        vertex.HullAndIndoors.w = room_light;
        if (pooled.Tint != kWhite) vertex.Tint = Pixel::From(vertex.Tint.ToColor() * pooled.Tint);
        vertex.Uv = vertex.Uv * Vec2(pooled.UvTransform) + Vec2(pooled.UvTransform.z, pooled.UvTransform.w);
    }

    for (uint32_t i = range.FirstIndex; cache.Straddles && i + 2 < range.FirstIndex + range.IndexCount; i += 3) {
        const auto corner = [&](int k) -> PackedVertex& { return placed_[mesh.Indices[i + k] - range.FirstVertex]; };
        const Vec3 middle = (corner(0).Position + corner(1).Position + corner(2).Position) / 3.0f;
        const bool inside = indoors.Contains(middle + Vec3(corner(0).NormalAndGlow) * (kFaceReach / 127));
        for (int k = 0; k < 3; ++k) corner(k).HullAndIndoors.w = inside ? 127 : 0;
    }

    buffers_.Bind();
    glBufferSubData(GL_ARRAY_BUFFER, pooled.FirstVertex * sizeof(PackedVertex), std::span(placed_).size_bytes(),
                    placed_.data());
}

void BatchPool::Queue(std::span<const uint32_t> indices, uint32_t offset, bool mirrored) {
    const size_t start = queued_.size();
    queued_.insert(queued_.end(), indices.begin(), indices.end());
    for (uint32_t& index : std::span(queued_).subspan(start)) index += offset;
    if (mirrored) std::reverse(queued_.begin() + start, queued_.end());
}

void BatchPool::DrawQueued() {
    buffers_.Bind();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(queued_).size_bytes(), queued_.data(), GL_STREAM_DRAW);
    DrawIndexed(0, queued_.size());
    queued_.clear();
}

}  // namespace zv
