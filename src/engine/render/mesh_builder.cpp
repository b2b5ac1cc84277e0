// The brush, the transform and whole-mesh operations. The shapes are in mesh_builder_flat.cpp and _round.cpp.
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/diagnostics.h"
#include "engine/render/transforms.h"

namespace zv {

MeshBuilder& MeshBuilder::Paint(const Color& color) {
    brush_.Tint = color;
    return *this;
}

MeshBuilder& MeshBuilder::Glow(float glow) {
    brush_.Glow = glow;
    return *this;
}

MeshBuilder& MeshBuilder::Flat(bool flat) {
    brush_.Flat = flat;
    return *this;
}

MeshBuilder& MeshBuilder::Use(const Material& material) {
    // Materials match field by field, and textures by pointer. If none matches, `slot` is one past
    // the end, and `Slot` then adds it.
    const auto slot = std::ranges::find(mesh_.Submeshes, material, &Submesh::Material);
    return Slot(static_cast<int>(slot - mesh_.Submeshes.begin()), material);
}

MeshBuilder& MeshBuilder::Slot(int slot) {
    if (slot < 0) throw Error("A mesh has no slot {}", slot);
    // Slots skipped on the way are made too, empty and with the default material: asking for 3
    // when only 0 exists adds 1, 2 and 3.
    if (slot >= std::ssize(mesh_.Submeshes)) mesh_.Submeshes.resize(slot + 1);
    brush_.Slot = slot;
    return *this;
}

MeshBuilder& MeshBuilder::Slot(int slot, const Material& material) {
    Slot(slot);
    mesh_.Submeshes[slot].Material = material;
    return *this;
}

MeshBuilder& MeshBuilder::UvRect(Vec2 min, Vec2 max) {
    brush_.UvMin = min;
    brush_.UvMax = max;
    return *this;
}

MeshBuilder& MeshBuilder::Skin(const BoneWeights& skin) {
    brush_.Skin = skin;
    return *this;
}

MeshBuilder& MeshBuilder::Push(Vec3 position, Vec3 euler, Vec3 scale) {
    return Push(Compose(position, Euler(euler), scale));
}

MeshBuilder& MeshBuilder::Push(const Mat4& transform) {
    saved_.push_back(brush_);
    // The new transform applies first and the earlier ones after it, so nested pushes work in
    // their parent's space. The two values below follow from the product and must be renewed with
    // it.
    brush_.Transform *= transform;
    brush_.NormalTransform = NormalMatrix(brush_.Transform);
    brush_.Mirrored = Mirrors(brush_.Transform);
    return *this;
}

MeshBuilder& MeshBuilder::Pop() {
    if (saved_.empty()) throw Error("MeshBuilder::Pop without a Push");
    // Paint, slot and skin set since the `Push` are lost as well, while the shapes made stay in
    // the mesh.
    brush_ = saved_.back();
    saved_.pop_back();
    return *this;
}

MeshBuilder& MeshBuilder::At(Vec3 position, Vec3 euler, const Shapes& shapes) {
    Push(position, euler);
    shapes();
    return Pop();
}

MeshBuilder& MeshBuilder::Twice(Vec3 mirror, const Shapes& shapes) {
    // The first run has its own `At`, so brush changes made in it do not reach the second. The
    // mirror passes through the origin of the current transform.
    At({}, shapes).Push({}, {}, mirror);
    shapes();
    return Pop();
}

MeshBuilder& MeshBuilder::MirrorX(const Shapes& shapes) {
    return Twice({-1, 1, 1}, shapes);
}

MeshBuilder& MeshBuilder::MirrorZ(const Shapes& shapes) {
    return Twice({1, 1, -1}, shapes);
}

MeshBuilder& MeshBuilder::Row(int count, Vec3 step, const Shapes& shapes) {
    // The first copy stays in place: three with a step of 2 stand at 0, 2 and 4.
    for (int i = 0; i < count; ++i) At(step * static_cast<float>(i), shapes);
    return *this;
}

MeshBuilder& MeshBuilder::Radial(int count, const Shapes& shapes) {
    // The full turn is divided by `count`, so four copies stand at 0, 90, 180 and 270 degrees and
    // none falls on the first.
    for (int i = 0; i < count; ++i) At({}, {0, 360.0f * i / count, 0}, shapes);
    return *this;
}

MeshBuilder& MeshBuilder::Append(const Mesh& mesh) {
    const auto base = static_cast<uint32_t>(mesh_.Vertices.size());
    // These vertices keep their own tint, glow and skin; of the brush, only the transform and
    // `Inverted` act on them.
    for (const Vertex& vertex : mesh.Vertices) Add(vertex);
    const int slot = brush_.Slot;
    for (const Submesh& submesh : mesh.Submeshes) {
        // Calling `Use` for an empty slot could add a slot that nothing is drawn in.
        if (submesh.Indices.empty()) continue;
        Use(submesh.Material);
        for (size_t i = 0; i + 2 < submesh.Indices.size(); i += 3) {
            Connect(base + submesh.Indices[i], base + submesh.Indices[i + 1], base + submesh.Indices[i + 2]);
        }
    }
    // `Use` moved the brush to the other mesh's materials; later shapes go on where they would
    // have gone before.
    brush_.Slot = slot;
    return *this;
}

MeshBuilder& MeshBuilder::Modify(const Shapes& shapes, const std::function<void(Vertex&)>& change) {
    // Vertices are only added at the end, so those from this index on are the new ones. An index
    // also survives the vector growing, which an iterator would not.
    const size_t first = mesh_.Vertices.size();
    shapes();
    std::ranges::for_each(Vertices().subspan(first), change);
    return *this;
}

MeshBuilder& MeshBuilder::Gradient(const Color& bottom, const Color& top, const Shapes& shapes) {
    const size_t first = mesh_.Vertices.size();
    float low = std::numeric_limits<float>::max(), high = -low;
    // This pass only measures. The colours must wait for a second one, when the lowest and highest
    // points are known. Heights are in the mesh's space, after the transform.
    Modify(shapes, [&](Vertex& vertex) {
        low = std::min(low, vertex.Position.y);
        high = std::max(high, vertex.Position.y);
    });
    for (Vertex& vertex : Vertices().subspan(first)) {
        // Between 1 and 3, a vertex at 2 gets 0.5. Shapes that lie level have no span to divide by
        // and take `top`.
        const float height = high > low ? (vertex.Position.y - low) / (high - low) : 1;
        vertex.Tint = vertex.Tint * Lerp(bottom, top, height);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Inverted(const Shapes& shapes) {
    Push();
    brush_.Inverted = !brush_.Inverted;
    shapes();
    return Pop();
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) {
    // The vertices are moved out, not copied. The reset below also clears the brush and pushes
    // still open.
    auto mesh = std::make_shared<Mesh>(std::move(mesh_));
    mesh->Name = std::move(name);
    mesh->Vertices.shrink_to_fit();
    for (Submesh& submesh : mesh->Submeshes) submesh.Indices.shrink_to_fit();
    *this = {};
    return mesh;
}

Vertex MeshBuilder::Brushed(Vec3 position, Vec3 normal, Vec2 uv) const {
    // `uv` runs 0..1 over the shape and is fitted into the brush's rectangle: with u from 0.5 to
    // 1, 0.5 becomes 0.75. The position is still untransformed, which `Add` sees to.
    return {position, normal, brush_.Tint, glm::mix(brush_.UvMin, brush_.UvMax, uv), brush_.Glow, brush_.Skin};
}

uint32_t MeshBuilder::Add(Vertex vertex) {
    vertex.Position = TransformPoint(brush_.Transform, vertex.Position);
    vertex.Normal = Direction(brush_.NormalTransform * (brush_.Inverted ? -vertex.Normal : vertex.Normal));
    mesh_.Vertices.push_back(vertex);
    return static_cast<uint32_t>(mesh_.Vertices.size() - 1);
}

void MeshBuilder::Connect(uint32_t a, uint32_t b, uint32_t c) {
    // The plain slot is made only when a triangle needs it, so a mesh that begins with its own
    // material has that in slot 0.
    if (brush_.Slot < 0) Use({});
    // Mirroring and inverting each turn a triangle's winding round; together they cancel out, and
    // the order stays.
    if (brush_.Mirrored != brush_.Inverted) std::swap(b, c);
    std::vector<uint32_t>& indices = mesh_.Submeshes[brush_.Slot].Indices;
    indices.insert(indices.end(), {a, b, c});
}

}  // namespace zv
