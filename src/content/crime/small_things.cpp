/*
 * Small building blocks shared by the crime props: a model with a drawing distance, a vial to
 * take, and a splash of water. They add components to a node and return the node or the component,
 * so that calls can be chained.
 */
#include "content/crime/small_things.h"

#include "content/effects/particles.h"
#include "content/items/carried.h"
#include "content/player/prompt.h"
#include "content/props/paints.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "player/camera/outline_script.h"

namespace zv {

Node& WithModel(Node& node, const MeshPtr& mesh, float seen_within) {
    node.Add<MeshRenderer>(mesh).CullDistance = seen_within;
    return node;
}

MeshPtr VialMesh(uint32_t liquid, uint32_t label) {
    MeshBuilder b;
    b.Paint(liquid).Lathe({}, {{0, 0}, {0.03f, 0}, {0.03f, 0.07f}, {0.012f, 0.092f}, {0.012f, 0.105f}}, 8);
    // The label's radius is 1.5 mm more than the glass, so it shows on the outside instead of
    // being hidden in it.
    b.Paint(label).Cylinder({0, 0.018f, 0}, {0, 0.056f, 0}, 0.0315f, 8);
    b.Paint(paint::kInk).Radial(2, [&] { b.Box({0, 0.037f, 0.03f}, {0.014f, 0.014f, 0.005f}); });
    b.Paint(paint::kPaleWood).Cylinder({0, 0.1f, 0}, {0, 0.122f, 0}, 0.014f, 6);
    return b.Build("Vial");
}

Node& AddVial(Node& shelf, const char* name, const Vec3& position, const MeshPtr& mesh) {
    Node& vial = WithModel(shelf.AddChild(name, position), mesh);
    // The scale makes the vial about 17 cm high in the world. The name serves both as the node's
    // name and as the prompt's text, so renaming one renames the other.
    vial.SetLocalScale(1.4f).Add<OutlineScript>().color = kUsefulOutline;
    AddPrompt(vial, {.A = name, .Offset = {0, 0.12f, 0}, .Reach = 1.8f, .Suspicious = true});
    return vial;
}

ParticleSystem& AddSplashes(Node& node) {
    ParticleSettings splashes = particles::Jet(particles::kWater, 2.4f, 40);
    splashes.PlayOnEnable = false;
    return node.Add<ParticleSystem>(splashes);
}

}  // namespace zv
