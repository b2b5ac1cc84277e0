#pragma once

#include <memory>
#include <vector>

#include "engine/core/array.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace zv {

struct RendererCache;

/// Draws a mesh. Behaviours on its node hear `OnBecameVisible` and `OnBecameInvisible` as its bounds enter and leave
/// the cameras' frusta; one without a mesh does only that, for a small box around the node.
class Renderer : public Component {
public:
    /// This renderer's own, one for each slot of the mesh.
    Array<Material> Materials;
    /// It is not drawn from farther away than this, nor ever when it would be only a few pixels across.
    float CullDistance = 1e9f;
    /// Off for a speck that would be missed, such as an iris.
    bool CullBySize = true;
    /// From farther away than this it is drawn with its simplest mesh.
    float SimplestBeyond = 1e9f;
    /// Only large things that stand still cast the sun's shadow; give the others a `ContactShadow`.
    bool CastShadows = true;
    /// For a passer-by's parts: left out of the picture while the eye is close enough to be inside her (near it, or
    /// near one of its bones if it is skinned), as when someone walks through the camera, whose lens would show the
    /// inside of her hair.
    bool HiddenAtTheEye = false;

    Material& GetMaterial(int slot = 0) { return Materials[slot]; }
    /// For every slot.
    void SetTint(const Color& tint);
    void SetShader(Shader shader);

    const MeshPtr& GetMesh() const { return mesh_; }
    /// Keeps the materials, and adds the mesh's own for any further slots.
    void SetMesh(MeshPtr mesh);

    /// Weights run from 0 to 100, and read back as written.
    void SetBlendShapeWeight(int shape, float weight);
    float GetBlendShapeWeight(int shape) const;
    const std::vector<float>& BlendShapeWeights() const { return shape_weights_; }

    virtual Bounds WorldBounds() const;
    /// Whether some camera's frustum held it in the last frame, walls or no walls.
    bool IsVisible() const;
    virtual bool IsSkinned() const { return false; }
    /// From now on a move of its node or a change of mesh, while it runs, is listed by the render system, so that
    /// drawing can keep it without looking at it in every picture.
    void ReportChanges();
    /// For one that drawing no longer keeps, which is looked at in every picture anyway.
    void StopReportingChanges();

protected:
    explicit Renderer(MeshPtr mesh);

    Bounds LocalBounds() const;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { ListChange(); }

private:
    friend class RenderSystem;
    friend struct RendererCache;

    void ListChange();

    MeshPtr mesh_;
    std::vector<float> shape_weights_;
    Transient<bool> announced_visible_;
    Transient<bool> reports_changes_;
    /// Whether it is on the render system's list of changes.
    Transient<bool> change_listed_;
    Transient<std::shared_ptr<RendererCache>> cache_;
};

/// A rigid mesh at its node. These are batched unasked, and each can still be moved, hidden or recoloured.
class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(MeshPtr mesh = {}) : Renderer(std::move(mesh)) {}
    /// With that material in every slot.
    MeshRenderer(MeshPtr mesh, const Material& material);
};

/// A mesh bent by bones. Meshes made for one skeleton can be swapped freely.
class SkinnedMeshRenderer : public Renderer {
public:
    explicit SkinnedMeshRenderer(MeshPtr mesh = {}, Array<Ref<Node>> bones = {})
        : Renderer(std::move(mesh)), Bones(std::move(bones)) {}

    /// In the order of `Mesh::BindPoses`. With none, the mesh is drawn as it was modelled.
    Array<Ref<Node>> Bones;

    /// Loose enough for any pose; it does not make the figure pose itself.
    Bounds WorldBounds() const override;
    bool IsSkinned() const override;
};

}  // namespace zv
