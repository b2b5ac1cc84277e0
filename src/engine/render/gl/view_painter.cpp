/*
 * Draws a scene for one camera in a fixed order of passes over one gathered draw list.
 * BeginPicture comes first and drops the last picture's shadows; Prepare then fills the view,
 * lighting, shadows and list that Draw and DrawHighlights read. Draw lays down opaque surfaces,
 * ink and sky before it switches depth writes off for everything see-through. The projector and
 * highlight passes share one scratch list, which each clears before filling.
 */
#include "engine/render/gl/view_painter.h"

#include "engine/render/camera.h"
#include "engine/render/contact_shadow.h"
#include "engine/render/draw_hooks.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/highlighter.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/transforms.h"

namespace zv {
namespace {

constexpr float kInkMetres = 0.009f;
/// Shares of the view's height.
constexpr float kWidestInk = 0.0024f;
// On a view 1080 pixels high this is 0.004 * 1080 = 4.32 pixels; DrawHighlights never lets it fall
// below one.
constexpr float kHighlightWidth = 0.004f;
constexpr float kHighlightFill = 0.18f;
/// Beyond this an outline would be mostly rim, so the shape is simply filled, in half the calls.
constexpr float kRimDistance = 14;
constexpr float kFarHighlightFill = 0.7f;

template <class T>
const std::vector<T*>& All(Scene* scene) {
    return scene->GetSystem<RenderSystem>().All<T>();
}

void Clear(const Camera& camera) {
    if (camera.Clear == ClearMode::Nothing) return;
    const Color& color = camera.BackgroundColor;
    glClearColor(color.r, color.g, color.b, 1);
    // glClear obeys the depth mask, and Draw leaves that mask off when it ends, so without this
    // line the next view would keep stale depth.
    glDepthMask(GL_TRUE);
    // DepthOnly keeps the colour already in the target, so this camera draws over an earlier
    // picture.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT |
            (camera.Clear == ClearMode::DepthOnly ? 0 : GL_COLOR_BUFFER_BIT));
}

}  // namespace

void ViewPainter::BeginPicture(Scene& scene) {
    scene_ = &scene;
    // An empty Texture is how Prepare knows that this picture's shadow map is still to be made.
    shadows_ = {};
    list_.BeginPicture(scene);
}

bool ViewPainter::Prepare(const Camera& camera, const View& view, int& coarseness) {
    view_ = view;
    lighting_ = Lighting(*scene_, view, camera.Clear == ClearMode::Skybox);
    const bool sun_shadows = lighting_.Sun && lighting_.Sun->Shadows;
    // All cameras share one map, which follows the main camera, or else the first to need it.
    if (!shadows_.Texture && sun_shadows) {
        const PassMeter meter(DrawPass::Shadows);
        const Camera* main = Camera::Main(*scene_);
        // When this camera is the main one, the view passed in is used rather than asking the
        // camera for its own.
        shadows_ = shadow_map_.Update(*lighting_.Sun, main && main != &camera ? main->GetView() : view, list_, meshes_);
    }
    const PassMeter meter(DrawPass::Gather);
    // This has to follow the shadow update, because the list is given the map's matrix and offset.
    // Without a shadow-casting sun it gets nullopt.
    list_.Gather(
        *scene_, view, camera.OcclusionCulling, coarseness,
        sun_shadows ? std::optional(SunShadows{lighting_.ToSun, shadows_.FromWorld, shadows_.Offset()}) : std::nullopt);
    return !list_.Opaque.empty() || !list_.Blended.empty();
}

void ViewPainter::Draw(const Camera& camera, const PixelRect& area) {
    Clear(camera);
    meshes_.Begin(view_, lighting_, shadows_);
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so a surface drawn a second time at its own depth, as under a projector,
    // is not rejected.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    Metered(DrawPass::Opaque, [&] { meshes_.DrawSeenSurfaces(list_.Opaque); });
    Metered(DrawPass::Ink, [&] {
        meshes_.DrawHulls(list_.Inked, palette::kInk, kInkMetres * view_.PixelsPerMetre,
                          kWidestInk * view_.PixelSize.y);
    });
    if (camera.Clear == ClearMode::Skybox) {
        Metered(DrawPass::Sky, [&] { sky_.Draw(Environment::Of(*scene_).Skybox.Tinted(), view_, lighting_); });
    }

    // From here on things are tested against the opaque depth but leave it unchanged, so one
    // see-through thing can't cut a hole in another.
    glDepthMask(GL_FALSE);
    Metered(DrawPass::Projectors, [&] { DrawProjectors(); });
    Metered(DrawPass::ContactShadows, [&] { DrawContactShadows(area); });
    Metered(DrawPass::Blended, [&] { meshes_.DrawSurfaces(list_.Blended); });
    Metered(DrawPass::Particles, [&] { DrawParticlesAndLayers(area); });
}

void ViewPainter::DrawProjectors() {
    for (const Projector* projector : All<Projector>(scene_)) {
        // A projector without a texture has nothing to cast.
        if (!projector->MainTexture) continue;
        const Node& node = projector->GetNode();
        const Bounds box =
            Bounds::Around(kZero, projector->Size).Transformed(Compose(node.Position(), node.Rotation()));
        chosen_.clear();
        for (const DrawItem& item : list_.Opaque) {
            const Node& owner = item.Owner->GetNode();
            // Shifts bind tighter than &, so each half tests one bit: with IgnoreLayers at 4
            // (binary 100), an owner on layer 2 is skipped.
            if (projector->IgnoreLayers >> owner.Layer() & 1 || projector->IgnoreSlots >> item.Slot & 1) continue;
            // A target replaces the box test: everything at or under that node is chosen, wherever
            // the box is, and nothing else.
            if (projector->Target ? !owner.IsWithin(*projector->Target) : !box.Overlaps(item.Cache->WorldBounds))
                continue;
            // Only the copy loses its batch offset; the item in the opaque list keeps its own for
            // the passes that draw it.
            chosen_.emplace_back(item).BatchOffset.reset();
        }
        meshes_.DrawProjected(chosen_, *projector);
    }
}

void ViewPainter::DrawContactShadows(const PixelRect& area) {
    flat_.Begin(area, &view_);
    for (const ContactShadow* shadow : All<ContactShadow>(scene_)) {
        const Node& node = shadow->GetNode();
        if (!view_.Shows(node.Layer())) continue;
        if (!list_.IsHidden(Bounds::Around(node.Position(), Vec3(2 * shadow->Radius)))) shadow->Draw(view_, flat_);
    }
    flat_.Flush();
}

void ViewPainter::DrawParticlesAndLayers(const PixelRect& area) {
    flat_.Begin(area, &view_);
    for (const TrailRenderer* trail : All<TrailRenderer>(scene_)) trail->Draw(view_, flat_);
    for (const ParticleSystem* particles : All<ParticleSystem>(scene_)) {
        // The cheap tests go first, so empty or unshown systems never have their bounds worked
        // out.
        if (particles->ParticleCount() == 0 || !view_.Shows(particles->GetNode().Layer())) continue;
        const Bounds bounds = particles->WorldBounds();
        if (!view_.Volume.Intersects(bounds) || list_.IsHidden(bounds)) continue;
        particles->Draw(view_, lighting_, flat_);
    }
    flat_.Flush();

    for (ViewLayer* layer : All<ViewLayer>(scene_)) {
        // Each layer has its own Begin and Flush, so a layer is finished before the next starts
        // and they stack in list order.
        flat_.Begin(area, &view_);
        layer->DrawInView(view_, flat_);
        flat_.Flush();
    }
}

// Gathers the renderers at and below a node. It stops at a child whose own highlighter is showing,
// since DrawHighlights visits that one separately; otherwise its shapes would land in two groups
// with two tints. Inactive children are left out with all that is under them.
void ViewPainter::CollectHighlighted(const Node& node) {
    for (Component* component : node.Components()) {
        if (auto* renderer = dynamic_cast<Renderer*>(component)) list_.AddUnoccluded(*renderer, view_, chosen_);
    }
    for (const Node* child : node.Children()) {
        const Ref<Highlighter> own = child->Get<Highlighter>();
        if (child->IsActive() && !(own && own->IsRunning() && own->IsShown())) CollectHighlighted(*child);
    }
}

void ViewPainter::ForgetScene() {
    scene_ = nullptr;
    list_.ForgetScene();
}

void ViewPainter::DrawHighlights() {
    struct Group {
        Color Tint;
        // Indices rather than spans, because chosen_ may move in memory while later groups are
        // added.
        size_t First, Count;
    };
    static std::vector<Group> groups;
    groups.clear();
    chosen_.clear();
    for (const Highlighter* highlighter : All<Highlighter>(scene_)) {
        if (!highlighter->IsShown()) continue;
        const size_t first = chosen_.size();
        CollectHighlighted(highlighter->GetNode());
        // Only this highlighter's tail is sorted, so the ranges of earlier groups stay valid.
        list_.BatchAndSort(std::span(chosen_).subspan(first));
        if (chosen_.size() > first) groups.push_back({highlighter->ShownColor(), first, chosen_.size() - first});
    }
    if (chosen_.empty()) return;

    // Each pixel of the shapes is washed once and marked; the grown shapes then show only around the marks.
    meshes_.Begin(view_, {}, {});
    // Without the depth test the shapes show through walls.
    glDisable(GL_DEPTH_TEST);
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    // A pixel passes only while its mark is not 1, and passing sets it to 1, so overlapping
    // triangles tint it once.
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    const float width = std::max(kHighlightWidth * view_.PixelSize.y, 1.0f);
    // All groups are filled before any rim is drawn, so one group's rim can't cover another's
    // shape.
    for (const bool rim : {false, true}) {
        for (const Group& group : groups) {
            const auto items = std::span(chosen_).subspan(group.First, group.Count);
            // Empty groups were never stored, so there is a first item; its distance decides for
            // the whole group.
            const bool near = items[0].Distance < kRimDistance;
            if (!rim) meshes_.DrawSolid(items, group.Tint.WithAlpha(near ? kHighlightFill : kFarHighlightFill));
            if (rim && near) meshes_.DrawHulls(items, group.Tint, width * view_.FarClip, width);
        }
    }
    glDisable(GL_STENCIL_TEST);
}

}  // namespace zv
