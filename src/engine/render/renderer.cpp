/*
 * Keeps a renderer's mesh, material slots and blend shape weights, and tells the scene's render
 * system about them. Enabling adds the renderer there and disabling takes it out; in between,
 * moves and changes of mesh go through `ListChange`, which passes them on only after
 * `ReportChanges`. World bounds come from the mesh's box and the node's matrix, and answer
 * `IsVisible`.
 */
#include "engine/render/renderer.h"

#include "engine/core/diagnostics.h"
#include "engine/render/render_system.h"
#include "engine/render/transforms.h"
#include "engine/scene/scene.h"

namespace zv {
namespace {

const Vec3 kMeshlessSize(0.5f);
/// How far a clip may carry a figure from where it stands, as a share of its size.
constexpr float kPoseReach = 1.5f;

}  // namespace

Renderer::Renderer(MeshPtr mesh) {
    SetMesh(std::move(mesh));
    // With a null mesh `SetMesh` returns at once, so this gives slot 0 its material.
    if (Materials.IsEmpty()) Materials.Add({});
}

void Renderer::SetTint(const Color& tint) {
    for (Material& material : Materials) material.Tint = tint;
}

void Renderer::SetShader(Shader shader) {
    for (Material& material : Materials) material.Shader = shader;
}

void Renderer::SetMesh(MeshPtr mesh) {
    // From here on the two differ, so `mesh` cannot be null where `mesh_` is, and the next test
    // may look into it.
    if (mesh == mesh_) return;
    // The stand-in material of a renderer that had no mesh yet gives way to the mesh's own.
    if (!mesh_ && Materials.Size() == 1 && Materials[0] == Material{} && !mesh->Submeshes.empty()) Materials.Clear();
    mesh_ = std::move(mesh);
    cache_->reset();
    ListChange();
    // Slots already filled stay: one material and a mesh of three parts adds the mesh's second and
    // third. Spare materials are not removed.
    while (mesh_ && Materials.Size() < std::ssize(mesh_->Submeshes)) {
        Materials.Add(mesh_->Submeshes[Materials.Size()].Material);
    }
}

void Renderer::SetBlendShapeWeight(int shape, float weight) {
    if (shape < 0) throw Error("A mesh has no blend shape {}", shape);
    // Setting shape 3 first makes four weights, the earlier three being 0.
    if (shape >= std::ssize(shape_weights_)) shape_weights_.resize(shape + 1);
    shape_weights_[shape] = weight;
}

float Renderer::GetBlendShapeWeight(int shape) const {
    return shape >= 0 && shape < std::ssize(shape_weights_) ? shape_weights_[shape] : 0;
}

Bounds Renderer::LocalBounds() const {
    return mesh_ ? mesh_->GetBounds() : Bounds::Around(kZero, kMeshlessSize);
}

Bounds Renderer::WorldBounds() const {
    return LocalBounds().Transformed(GetNode().WorldMatrix());
}

bool Renderer::IsVisible() const {
    return IsRunning() && GetScene().GetSystem<RenderSystem>().InAnyView(WorldBounds(), GetNode().Layer());
}

void Renderer::OnEnable() {
    GetScene().GetSystem<RenderSystem>().AddRenderer(*this);
}

void Renderer::ReportChanges() {
    *reports_changes_ = true;
    WatchMoves();
}

void Renderer::StopReportingChanges() {
    *reports_changes_ = false;
    StopWatchingMoves();
}

void Renderer::ListChange() {
    if (*reports_changes_ && IsRunning()) GetScene().GetSystem<RenderSystem>().ListChange(*this);
}

void Renderer::OnDisable() {
    GetScene().GetSystem<RenderSystem>().RemoveRenderer(*this);
}

MeshRenderer::MeshRenderer(MeshPtr mesh, const Material& material) : Renderer(std::move(mesh)) {
    Materials.Fill(material);
}

bool SkinnedMeshRenderer::IsSkinned() const {
    return !Bones.IsEmpty() && GetMesh() && !GetMesh()->BindPoses.empty();
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    Bounds bounds = Renderer::WorldBounds();
    if (!IsSkinned()) return bounds;
    // Measured before the bone is included, so that a bone far away does not widen the margin too.
    // A radius of 2 gives a margin of 3.
    const float size = RadiusOf(bounds);
    // Bones that need no posing may have been carried off, as a ragdoll's are.
    const Node* bone = Bones[Bones.Size() / 2].Get();
    if (bone && !(bone->GetPoseSource() && bone->GetPoseSource()->IsStale())) bounds.Include(bone->Position());
    return bounds.Grown(size * kPoseReach);
}

}  // namespace zv
