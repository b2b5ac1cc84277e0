#include "engine/render/gl/batch_pool.h"

#include <algorithm>
#include <utility>

#include "engine/render/transforms.h"

namespace zv {
namespace {

/// Placed vertices that follow on in the pool are sent together, since every sending costs the driver an
/// allocation; up to this many, so that what waits takes little room.
constexpr size_t kMostUnsent = 1 << 14;

/// Numbered across pools, so that nothing left from an earlier one passes for current.
int NextGeneration() {
    static int generation = 0;
    return ++generation;
}

/// Keeps the last answer while the question repeats, as it does from one vertex to the next: the corners of a face
/// share a normal and a colour, and a ring of a limb its bones.
template <class Question, class Answer>
class LastAnswer {
public:
    template <class Work>
    const Answer& Of(const Question& question, Work&& work) {
        if (!known_ || !(question == question_)) {
            question_ = question;
            answer_ = work();
            known_ = true;
        }
        return answer_;
    }
    void Forget() { known_ = false; }

private:
    Question question_{};
    Answer answer_{};
    bool known_ = false;
};

using Turned = LastAnswer<glm::i8vec3, glm::i8vec3>;

void Turn(glm::i8vec4& packed, const Mat3& matrix, Turned& turned) {
    const glm::i8vec3 direction(packed);
    packed = {turned.Of(direction, [&] { return glm::i8vec3(Direction(matrix * Vec3(direction)) * 127.0f); }),
              packed.w};
}

/// Its normal, and the way its outline grows, which away from hard edges is the same.
void TurnBoth(PackedVertex& vertex, const Mat3& matrix, Turned& normals, Turned& hulls) {
    const bool smooth = glm::i8vec3(vertex.NormalAndGlow) == glm::i8vec3(vertex.HullAndIndoors);
    Turn(vertex.NormalAndGlow, matrix, normals);
    if (smooth) {
        vertex.HullAndIndoors = {glm::i8vec3(vertex.NormalAndGlow), vertex.HullAndIndoors.w};
    } else {
        Turn(vertex.HullAndIndoors, matrix, hulls);
    }
}

/// The mean of the matrices of the vertex's bones.
Mat4 SkinOf(const PackedVertex& vertex, const std::vector<glm::mat3x4>& bones) {
    glm::mat3x4 rows(0);
    for (size_t i = 0; i < vertex.Bones.size(); ++i) {
        if (vertex.Weights[i] > 0) rows += bones[vertex.Bones[i]] * (vertex.Weights[i] / 255.0f);
    }
    return Mat4(glm::transpose(rows));
}

void PlaceRigid(std::span<PackedVertex> vertices, const Mat4& to_world) {
    const Mat3 turn = NormalMatrix(to_world);
    Turned normals, hulls;
    for (PackedVertex& vertex : vertices) {
        vertex.Position = TransformPoint(to_world, vertex.Position);
        TurnBoth(vertex, turn, normals, hulls);
    }
}

void PlaceSkinned(std::span<PackedVertex> vertices, const std::vector<glm::mat3x4>& bones) {
    using Skin = std::pair<std::array<uint8_t, 4>, std::array<uint8_t, 4>>;
    std::optional<Skin> skin;
    Mat4 to_world;
    Mat3 turn;
    Turned normals, hulls;
    for (PackedVertex& vertex : vertices) {
        if (const Skin own{vertex.Bones, vertex.Weights}; skin != own) {
            skin = own;
            to_world = SkinOf(vertex, bones);
            turn = Mat3(to_world);
            normals.Forget();
            hulls.Forget();
        }
        vertex.Position = TransformPoint(to_world, vertex.Position);
        TurnBoth(vertex, turn, normals, hulls);
    }
}

/// What a batch can't set for each call: the room light, and the material's tint and texture placement.
void Paint(std::span<PackedVertex> vertices, int8_t room_light, const Color& tint, Vec4 uv_transform) {
    const bool tinted = tint != kWhite;
    const bool placed_uv = uv_transform != Vec4(1, 1, 0, 0);
    LastAnswer<Pixel, Pixel> tints;
    for (PackedVertex& vertex : vertices) {
        vertex.HullAndIndoors.w = room_light;
        const Pixel own = vertex.Tint;
        if (tinted) vertex.Tint = tints.Of(own, [&] { return Pixel::From(own.ToColor() * tint); });
        if (placed_uv) vertex.Uv = vertex.Uv * Vec2(uv_transform) + Vec2(uv_transform.z, uv_transform.w);
    }
}

/// The slot's entry among those the renderer has in the pool, const or not.
template <class Cache>
auto FindPooled(Cache& cache, const Mesh& mesh, int slot) {
    return std::ranges::find_if(cache.PooledSlots, [&](auto& p) { return p.Shape == &mesh && p.Slot == slot; });
}

}  // namespace

void BatchPool::BeginPicture() {
    const bool was_fresh = std::exchange(fresh_, false);
    if (buffers_.Exists() && !overflowed_) return;
    // Running out in the first picture means the scene needs more; later, the room of renderers gone comes back.
    if (overflowed_ && was_fresh) capacity_ = std::min(2 * capacity_, kMostCapacity);
    buffers_.Bind();
    glBufferData(GL_ARRAY_BUFFER, capacity_ * sizeof(PackedVertex), nullptr, GL_DYNAMIC_DRAW);
    unsent_.clear();
    generation_ = NextGeneration();
    used_ = 0;
    overflowed_ = false;
    fresh_ = true;
}

void BatchPool::Empty() {
    buffers_ = {};
    capacity_ = kFirstCapacity;
    overflowed_ = false;
    unsent_.clear();
}

std::optional<uint32_t> BatchPool::Hold(RendererCache& cache, const Mesh& mesh, int slot, const Material& material,
                                        const IndoorSpace& indoors) {
    auto pooled = FindPooled(cache, mesh, slot);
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

bool BatchPool::HoldsIndoors(const RendererCache& cache, const Mesh& mesh, int slot) {
    const auto pooled = FindPooled(cache, mesh, slot);
    return pooled == cache.PooledSlots.end() || pooled->Indoors;
}

void BatchPool::Fill(const RendererCache& cache, RendererCache::Pooled& pooled, const IndoorSpace& indoors) {
    const GpuMesh& mesh = GpuMesh::Of(*pooled.Shape);
    const GpuMesh::Slot& range = mesh.Slots[pooled.Slot];
    const auto source = std::span(mesh.Vertices).subspan(range.FirstVertex, range.VertexCount);
    const bool follows = !unsent_.empty() && unsent_from_ + unsent_.size() == pooled.FirstVertex &&
                         unsent_.size() + source.size() <= kMostUnsent;
    if (!follows) {
        Send();
        unsent_.reserve(kMostUnsent);
        unsent_from_ = pooled.FirstVertex;
    }
    const size_t start = unsent_.size();
    unsent_.insert(unsent_.end(), source.begin(), source.end());
    const auto placed = std::span(unsent_).subspan(start);
    if (cache.BoneMatrices.empty()) {
        PlaceRigid(placed, cache.ToWorld);
    } else {
        PlaceSkinned(placed, cache.BoneMatrices);
    }
    Paint(placed, PackSigned(kZero, cache.Indoors).w, pooled.Tint, pooled.UvTransform);

    for (uint32_t i = range.FirstIndex; cache.Straddles && i + 2 < range.FirstIndex + range.IndexCount; i += 3) {
        const auto corner = [&](int k) -> PackedVertex& { return placed[mesh.Indices[i + k] - range.FirstVertex]; };
        const Vec3 middle = (corner(0).Position + corner(1).Position + corner(2).Position) / 3.0f;
        const bool inside = indoors.Contains(middle + Vec3(corner(0).NormalAndGlow) * (kFaceReach / 127));
        for (int k = 0; k < 3; ++k) corner(k).HullAndIndoors.w = inside ? 127 : 0;
    }
    pooled.Indoors =
        std::ranges::any_of(placed, [](const PackedVertex& vertex) { return vertex.HullAndIndoors.w != 0; });
}

void BatchPool::Send() {
    if (unsent_.empty()) return;
    buffers_.Bind();
    glBufferSubData(GL_ARRAY_BUFFER, unsent_from_ * sizeof(PackedVertex), std::span(unsent_).size_bytes(),
                    unsent_.data());
    unsent_.clear();
}

void BatchPool::Queue(std::span<const uint32_t> indices, uint32_t offset, bool mirrored) {
    const size_t start = queued_.size();
    queued_.insert(queued_.end(), indices.begin(), indices.end());
    for (uint32_t& index : std::span(queued_).subspan(start)) index += offset;
    if (mirrored) std::reverse(queued_.begin() + start, queued_.end());
}

void BatchPool::SendQueued() {
    if (queued_.empty()) return;
    Send();
    buffers_.Bind();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(queued_).size_bytes(), queued_.data(), GL_STREAM_DRAW);
    queued_.clear();
}

void BatchPool::DrawQueued(size_t first_index, size_t index_count) {
    buffers_.Bind();
    DrawIndexed(first_index, index_count);
}

}  // namespace zv
