/*
 * Turns a mesh into packed vertices and indices laid out slot by slot, and puts them into device
 * buffers. `GpuMesh::Of` does the processor's share once and keeps the result with the mesh: each
 * submesh gets its own copies of the vertices it uses, which are welded where allowed and then
 * examined for the ways they face. `sources_` runs alongside `Vertices` and leads each packed
 * vertex back to the mesh's own, which the facings and blend shapes need. Device buffers are
 * filled only by `Bind` and `UploadShaped`.
 */
#include "engine/render/gl/gpu_mesh.h"

#include <bitset>
#include <cstddef>
#include <cstring>
#include <numeric>

#include "engine/render/transforms.h"

namespace zv {
namespace {

constexpr float kFullShapeWeight = 100;

/// For each vertex, the mean normal of all that share its place, so that an outline does not split at hard edges.
/// Sorting by place is far quicker than hashing, and adds each place's normals in the same order.
std::vector<Vec3> HullDirections(const std::vector<Vertex>& vertices) {
    // Steps of about a quarter of a millimetre, so that copies a hair apart mostly share a place.
    constexpr float kStepsPerMetre = 4096;
    const auto place = [](const Vertex& vertex) {
        const glm::i64vec3 steps(glm::floor(vertex.Position * kStepsPerMetre + 0.5f));
        // Each axis has 21 bits before it runs into the next, or 2^21 / 4096 = 512 metres, so
        // places stay distinct while the mesh spans less than that. Negative steps wrap around,
        // which keeps them distinct too.
        return (static_cast<uint64_t>(steps.x) << 42) + (static_cast<uint64_t>(steps.y) << 21) + steps.z;
    };
    std::vector<std::pair<uint64_t, uint32_t>> by_place(vertices.size());
    for (uint32_t i = 0; i < vertices.size(); ++i) by_place[i] = {place(vertices[i]), i};
    std::ranges::sort(by_place);
    std::vector<Vec3> directions(vertices.size());
    for (size_t first = 0, end = 0; first < by_place.size(); first = end) {
        Vec3 sum{};
        for (end = first; end < by_place.size() && by_place[end].first == by_place[first].first; ++end)
            sum += vertices[by_place[end].second].Normal;
        for (size_t i = first; i < end; ++i) directions[by_place[i].second] = Direction(sum);
    }
    return directions;
}

// Lists a normal unless one within `kSameWay` of it is there already. The seventh distinct one
// finds the list full and sets `FacesEveryWay`, after which nothing more is compared.
void AddFacing(GpuMesh::Slot& slot, Vec3 normal) {
    constexpr float kSameWay = 1e-4f;
    const auto facings = std::span(slot.Facings).first(slot.FacingCount);
    if (slot.FacesEveryWay || std::ranges::any_of(facings, [&](Vec3 f) { return Distance(f, normal) < kSameWay; }))
        return;
    if (slot.FacingCount == GpuMesh::kMostFacings) {
        slot.FacesEveryWay = true;
        return;
    }
    slot.Facings[slot.FacingCount++] = normal;
}

/// Fills in what tells when an eye sees only the backs of a slot that faces one way.
void FindOneWay(GpuMesh::Slot& slot, std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
    if (slot.FacingCount != 1 || slot.FacesEveryWay || indices.empty()) return;
    const Vec3 facing = slot.Facings[0];
    Bounds box;
    float lowest = std::numeric_limits<float>::max();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = vertices[indices[i]].Position, b = vertices[indices[i + 1]].Position,
                   c = vertices[indices[i + 2]].Position;
        const Vec3 across = glm::cross(b - a, c - a);
        const float length = glm::length(across);
        // The cross product points the way the winding faces, and its dot with the facing is the
        // cosine times its length. A face wound the other way gives a negative cosine and fails;
        // the negated test also turns away triangles without area and NaN.
        if (!(length > 0) || glm::dot(across, facing) < GpuMesh::kLeastSquareness * length) return;
        for (const Vec3& corner : {a, b, c}) {
            box.Include(corner);
            lowest = std::min(lowest, glm::dot(corner, facing));
        }
    }
    slot.OneWay = true;
    // For a floor at height 2 that faces up this is 2, so an eye at height 1.5 lies behind every
    // face.
    slot.Lowest = lowest;
    slot.Centre = box.Center();
    slot.Extent = glm::length(box.Size());
}

/// Whether the mesh's equal vertices can be one, to be placed and shaded once in each pass: those of a body to skin,
/// which is never asked for its room light face by face, and bends no blend shapes that tell its copies apart.
bool Welds(const Mesh& mesh) {
    return !mesh.BindPoses.empty() && mesh.BlendShapes.empty();
}

bool Equal(const PackedVertex& a, const PackedVertex& b) {
    return std::memcmp(&a, &b, sizeof(PackedVertex)) == 0;
}

/// Makes each set of equal vertices from `first_vertex` on one, the first of them, keeping their order, and renumbers
/// the indices from `first_index` on.
void Weld(std::vector<PackedVertex>& vertices, std::vector<uint32_t>& sources, std::span<uint32_t> indices,
          uint32_t first_vertex) {
    static_assert(sizeof(PackedVertex) == 40, "compared byte by byte, so it must have no padding");
    const auto count = static_cast<uint32_t>(vertices.size()) - first_vertex;
    const auto at = [&](uint32_t i) -> const PackedVertex& { return vertices[first_vertex + i]; };
    std::vector<uint32_t> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(
        order, [&](uint32_t a, uint32_t b) { return std::memcmp(&at(a), &at(b), sizeof(PackedVertex)) < 0; });
    // The first of each vertex's equals; sorted stably, that is the first of its run.
    std::vector<uint32_t> first(count);
    // Equals lie side by side after the sort, so each takes over the answer of the one before it:
    // vertices A B A give 0 1 0.
    for (size_t k = 0; k < count; ++k)
        first[order[k]] = k > 0 && Equal(at(order[k]), at(order[k - 1])) ? first[order[k - 1]] : order[k];
    std::vector<uint32_t> renumbered(count);
    uint32_t kept = first_vertex;
    for (uint32_t i = 0; i < count; ++i) {
        if (first[i] != i) {
            renumbered[i] = renumbered[first[i]];
            continue;
        }
        // Moving down in place works because `kept` never runs ahead of the vertex being read.
        // With A B A starting at 10, A stays at 10, B at 11, and the second A is renumbered to 10.
        vertices[kept] = at(i);
        sources[kept] = sources[first_vertex + i];
        renumbered[i] = kept++;
    }
    vertices.resize(kept);
    sources.resize(kept);
    // Only indices of this slot may come in here, as one below `first_vertex` would wrap around
    // and read outside the table.
    for (uint32_t& index : indices) index = renumbered[index - first_vertex];
}

PackedVertex Pack(const Vertex& vertex, Vec3 hull) {
    const auto& weights = vertex.Skin.Weights;
    PackedVertex packed{vertex.Position,     PackSigned(vertex.Normal, vertex.Glow),
                        PackSigned(hull, 0), Pixel::From(vertex.Tint),
                        vertex.Uv,           {},
                        {255, 0, 0, 0}};
    // The first bone takes what the others leave, so that the weights add up exactly.
    const float total = std::max(weights[0] + weights[1] + weights[2] + weights[3], 1e-6f);
    // Weights of 0.5 and 0.5 become 128 and 127, as the second is cut to 127 and the first keeps
    // the rest of 255. With no weights at all, the first bone keeps the full 255.
    for (size_t i = 0; i < weights.size(); ++i) {
        packed.Bones[i] = std::min<uint8_t>(vertex.Skin.Bones[i], Mesh::kMaxBones - 1);
        if (i == 0) continue;
        // Capped at what the first bone still has, so that the subtraction below cannot wrap under
        // 0.
        packed.Weights[i] = std::min(static_cast<uint8_t>(Clamp01(weights[i] / total) * 255), packed.Weights[0]);
        packed.Weights[0] -= packed.Weights[i];
    }
    return packed;
}

}  // namespace

// Maps -1 to 1 onto -127 to 127 and drops the fraction, so 0.5 is stored as 63.
glm::i8vec4 PackSigned(Vec3 direction, float extra) {
    return glm::i8vec4(glm::clamp(Vec4(direction, extra), -1.0f, 1.0f) * 127.0f);
}

// The array object remembers the attributes and the index buffer, so those are set up once. It
// does not remember the vertex buffer's own binding, which is renewed each time for callers that
// fill it.
void VertexBuffers::Bind() {
    const bool fresh = !Exists();
    if (fresh) {
        array_ = GlObject(GlObject::kVertexArray);
        vertices_ = GlObject(GlObject::kBuffer);
        indices_ = GlObject(GlObject::kBuffer);
    }
    glBindVertexArray(array_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
    if (!fresh) return;

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Id());
    GLuint location = 0;
    const auto attribute = [&](int count, GLenum type, bool normalized, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, count, type, normalized, sizeof(PackedVertex),
                              reinterpret_cast<void*>(offset));
    };
    // Locations count up from 0 in this order, which must match the inputs of mesh.vert.
    attribute(3, GL_FLOAT, false, offsetof(PackedVertex, Position));
    attribute(4, GL_BYTE, true, offsetof(PackedVertex, NormalAndGlow));
    attribute(4, GL_BYTE, true, offsetof(PackedVertex, HullAndIndoors));
    attribute(4, GL_UNSIGNED_BYTE, true, offsetof(PackedVertex, Tint));
    attribute(2, GL_FLOAT, false, offsetof(PackedVertex, Uv));
    // Not normalized, so bone 7 reaches the shader as 7 and not as 7 / 255.
    attribute(4, GL_UNSIGNED_BYTE, false, offsetof(PackedVertex, Bones));
    attribute(4, GL_UNSIGNED_BYTE, true, offsetof(PackedVertex, Weights));
}

GpuMesh& GpuMesh::Of(const Mesh& mesh) {
    if (mesh.derived_.Gpu) return *mesh.derived_.Gpu;
    auto made = std::make_shared<GpuMesh>();
    GpuMesh& gpu = *made;

    constexpr uint32_t kUnused = ~0u;
    const std::vector<Vec3> hull = HullDirections(mesh.Vertices);
    size_t indices = 0;
    for (const Submesh& submesh : mesh.Submeshes) indices += submesh.Indices.size();
    gpu.Indices.reserve(indices);
    for (const Submesh& submesh : mesh.Submeshes) {
        const auto first_vertex = static_cast<uint32_t>(gpu.Vertices.size());
        const auto first_index = static_cast<uint32_t>(gpu.Indices.size());
        // A new table for each submesh, so a vertex that two slots use is packed twice and each
        // slot's vertices form one unbroken range.
        std::vector<uint32_t> renumbered(mesh.Vertices.size(), kUnused);
        for (const uint32_t index : submesh.Indices) {
            // `at` throws for an index beyond the mesh's vertices, before anything is stored in
            // the mesh.
            if (renumbered.at(index) == kUnused) {
                renumbered[index] = static_cast<uint32_t>(gpu.Vertices.size());
                gpu.Vertices.push_back(Pack(mesh.Vertices[index], hull[index]));
                gpu.sources_.push_back(index);
            }
            gpu.Indices.push_back(renumbered[index]);
        }
        // Welding shortens `Vertices`, so it must come before the slot's vertex count is taken.
        if (Welds(mesh)) Weld(gpu.Vertices, gpu.sources_, std::span(gpu.Indices).subspan(first_index), first_vertex);
        GpuMesh::Slot& slot = gpu.Slots.emplace_back();
        slot = {first_vertex, static_cast<uint32_t>(gpu.Vertices.size()) - first_vertex, first_index,
                static_cast<uint32_t>(submesh.Indices.size())};
        // These are the mesh's own normals, since the packed ones are rounded far more coarsely
        // than `kSameWay`.
        for (uint32_t i = first_vertex; i < first_vertex + slot.VertexCount; ++i)
            AddFacing(slot, Direction(mesh.Vertices[gpu.sources_[i]].Normal));
        FindOneWay(slot, mesh.Vertices, submesh.Indices);
    }

    // Kept as long as the mesh, so without the room that growing them left.
    gpu.Vertices.shrink_to_fit();
    gpu.sources_.shrink_to_fit();

    std::bitset<Mesh::kMaxBones> used;
    for (const PackedVertex& vertex : gpu.Vertices) {
        for (size_t i = 0; i < vertex.Bones.size(); ++i) {
            if (vertex.Weights[i] > 0) used.set(vertex.Bones[i]);
        }
        gpu.NeedsFourBones |= vertex.Weights[2] > 0 || vertex.Weights[3] > 0;
    }
    for (size_t bone = 0; bone < used.size(); ++bone) {
        if (used[bone]) gpu.UsedBones.push_back(static_cast<uint8_t>(bone));
    }
    mesh.derived_.Gpu = std::move(made);
    return gpu;
}

// With a new device the buffers read as missing and are filled again from `Vertices`.
void GpuMesh::Bind() {
    if (buffers_.Exists()) {
        buffers_.Bind();
    } else {
        Upload(Vertices, buffers_);
    }
}

void GpuMesh::UploadShaped(const Mesh& mesh, std::span<const float> weights, VertexBuffers& buffers) const {
    // One list serves every call, to save allocating it anew, so calls must not overlap.
    static std::vector<PackedVertex> shaped;
    shaped = Vertices;
    for (size_t shape = 0; shape < std::min(weights.size(), mesh.BlendShapes.size()); ++shape) {
        const std::vector<Vec3>& offsets = mesh.BlendShapes[shape].Offsets;
        // A weight of 25 gives a share of 0.25, 150 is held at 1, and a negative one bends
        // nothing.
        const float share = Clamp01(weights[shape] / kFullShapeWeight);
        for (size_t i = 0; i < shaped.size() && share > 0; ++i) {
            // Offsets are listed by the mesh's own vertices, and those past the end of a short
            // list stay put. Only positions move; normals and hull directions remain those of the
            // unbent mesh.
            if (sources_[i] < offsets.size()) shaped[i].Position += offsets[sources_[i]] * share;
        }
    }
    Upload(shaped, buffers);
}

void GpuMesh::Upload(std::span<const PackedVertex> vertices, VertexBuffers& buffers) const {
    buffers.Bind();
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(Indices).size_bytes(), Indices.data(), GL_STATIC_DRAW);
}

}  // namespace zv
