/*
 * Renders the sun's depth map around the camera and keeps it, with the matrix for looking it up,
 * until it is out of date. `Update` gathers the casters at every call, and draws if their
 * signature, the range, the sun's direction or the camera's place has changed enough. The stored
 * direction and centre move only when the map is outdated, so a change of casters alone redraws it
 * from the same place.
 */
#include "engine/render/gl/shadow_map.h"

#include "engine/render/light.h"
#include "engine/render/transforms.h"

namespace zv {
namespace {

constexpr int kSide = 2048;
constexpr float kSunTurnDegrees = 0.75f;
/// Shares of the shadow range.
constexpr float kCameraTravel = 0.4f;
constexpr float kDepthReach = 2.5f;
constexpr float kSmallestCaster = 0.007f;
constexpr float kSmallestIndoorCaster = 0.03f;

}  // namespace

const ShadowLookup& ShadowMap::Update(const Light& sun, const View& view, DrawList& list, MeshPainter& painter) {
    const Vec3 sunlight = sun.GetNode().Forward();
    const float range = std::max(sun.ShadowRange, 1.0f);
    // `range_` starts at 0 and `range` is at least 1, so the first call draws. With a range of 20
    // the camera may go 8 from the centre before the map follows.
    const bool outdated = range != range_ || Angle(sunlight, sunlight_) > kSunTurnDegrees ||
                          Distance(view.Position, centre_) > range * kCameraTravel;
    range_ = range;
    const uint64_t signature = FindCasters(view, list);
    if (!outdated && signature == signature_) return lookup_;

    signature_ = signature;
    if (outdated) {
        sunlight_ = sunlight;
        centre_ = view.Position;
    }
    Draw(list, painter);
    return lookup_;
}

uint64_t ShadowMap::FindCasters(const View& view, DrawList& list) {
    uint64_t signature = 0;
    casters_.clear();
    candidates_.clear();
    list.Kept().CollectLarge(range_ * kSmallestCaster, range_ * kSmallestIndoorCaster, candidates_);
    for (const auto [renderer, kept] : candidates_) {
        if (!renderer->CastShadows || !renderer->GetMesh() || !view.Shows(renderer->GetNode().Layer())) continue;
        if (renderer->IsSkinned() || std::ranges::all_of(renderer->Materials, &Material::IsBlended)) continue;
        // What a cell keeps is current; the rest is brought up to date.
        const RendererCache& cache = kept ? *kept : list.CacheOf(*renderer);
        // With a range of 40 the smallest radius is 0.28, or 1.2 with any room light. A caster
        // that starts to move drops out here, which changes the signature.
        if (cache.HasMoved || cache.Radius < range_ * (cache.Indoors > 0 ? kSmallestIndoorCaster : kSmallestCaster))
            continue;
        casters_.push_back(renderer);
        // A sum does not depend on the order of the casters. The odd factor is never zero, and
        // differs between renderers that share a mesh.
        signature += reinterpret_cast<uintptr_t>(renderer->GetMesh().get()) * (2 * renderer->Serial() + 1);
    }
    return signature;
}

void ShadowMap::Bind() {
    const bool fresh = !texture_.Id();
    if (fresh) {
        texture_ = NewTexture(GL_DEPTH_COMPONENT16, kSide, kSide, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        framebuffer_ = GlObject(GlObject::kFramebuffer);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
    if (fresh) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_.Id(), 0);
    glViewport(0, 0, kSide, kSide);
    glDisable(GL_SCISSOR_TEST);
}

void ShadowMap::Draw(DrawList& list, MeshPainter& painter) {
    // Moving the map by whole texels keeps the shadows' edges where they were.
    const float texel = 2 * range_ / kSide;
    const Quat back = Inverse(LookRotation(sunlight_));
    // Rounded in the sun's own axes, where the texels lie. With a range of 20 a texel is 40 /
    // 2048, about 0.02.
    const Vec3 centre = glm::round(back * centre_ / texel) * texel;
    View view;
    view.PixelSize = Vec2(kSide);
    view.WorldToClip = Compose(kZero, kNoRotation, 1.0f / (range_ * Vec3(1, 1, kDepthReach))) * Compose(-centre, back);
    view.Volume = Frustum(view.WorldToClip);

    items_.clear();
    for (Renderer* caster : casters_) {
        RendererCache& cache = list.CacheOf(*caster);
        if (view.Volume.Intersects(cache.WorldBounds)) list.Add(*caster, cache, 0, items_);
    }
    // A renderer gets past `FindCasters` if just one of its materials is opaque, so its blended
    // slots are still to be removed.
    std::erase_if(items_, [](const DrawItem& item) { return item.Look->IsBlended(); });
    list.BatchAndSort(items_);

    const DrawStats before = CurrentDrawStats();
    Bind();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    painter.Begin(view, {}, {});
    // Stable, so that each part keeps its sorted order. Cutoff items are drawn with their own
    // materials, or their holes would cast shadows too.
    const auto holed = std::ranges::stable_partition(
        items_, [](const DrawItem& item) { return item.Look->Shader != Shader::ToonCutoff; });
    painter.DrawSolid({items_.begin(), holed.begin()}, kBlack);
    painter.DrawSurfaces(holed);
    // The map is kept for many pictures, so its work is counted apart from the picture's.
    DrawStats& stats = CurrentDrawStats();
    stats.ShadowTriangles = stats.Triangles - before.Triangles;
    PassCost& pass = stats.Passes[static_cast<size_t>(DrawPass::Shadows)];
    pass.Calls += stats.Calls - before.Calls;
    pass.Triangles += stats.ShadowTriangles;
    stats.Calls = before.Calls;
    stats.Triangles = before.Triangles;

    // Half a texel towards the sun keeps a surface from shading itself.
    const Vec3 middle(0.5f, 0.5f, 0.5f - 0.25f * texel / (range_ * kDepthReach));
    // Clip coordinates from -1 to 1 become 0 to 1. The full depth of 2 * 2.5 * range maps to 1, so
    // half a texel is 0.25 * texel / (2.5 * range).
    lookup_ = {texture_.Id(), Compose(middle, kNoRotation, Vec3(0.5f)) * view.WorldToClip, texel};
}

}  // namespace zv
