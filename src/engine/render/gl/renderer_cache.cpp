/*
 * Keeps a renderer's placement, bounds and share of room light between pictures.
 * `IndoorSpace::Refresh` turns the scene's indoor volumes into world boxes and raises its version
 * when they change. `RendererCache::Of` compares that version and the node's with those it last
 * saw, and calls `Place` on a difference that matters, or at every call for a skinned renderer.
 * `Refresh` therefore has to come before `Of` for the light to match the current volumes.
 */
#include "engine/render/gl/renderer_cache.h"

#include "engine/core/time.h"
#include "engine/render/transforms.h"
#include "engine/render/volumes.h"

namespace zv {
namespace {

constexpr float kThresholdDepth = 0.8f;
constexpr int kFramesToSettle = 30;

}  // namespace

void IndoorSpace::Refresh(Scene& scene) {
    const auto& volumes = scene.GetSystem<RenderSystem>().All<IndoorVolume>();
    bool changed = volumes.size() != Boxes.size();
    Boxes.resize(volumes.size());
    for (size_t i = 0; i < volumes.size(); ++i) {
        const Bounds box = volumes[i]->Box.Transformed(volumes[i]->GetNode().WorldMatrix());
        changed |= box.Min != Boxes[i].Min || box.Max != Boxes[i].Max;
        Boxes[i] = box;
    }
    if (changed) ++Version;
}

bool IndoorSpace::Contains(Vec3 point) const {
    return std::ranges::any_of(Boxes, [&](const Bounds& box) { return box.Contains(point); });
}

float IndoorSpace::Near(Vec3 point) const {
    // Whoever stands on the roof is not about to go in.
    float nearest = kThresholdDepth;
    for (const Bounds& box : Boxes) {
        if (point.y <= box.Max.y) nearest = std::min(nearest, DistanceTo(box, point));
    }
    // At 0.2 from the nearest box this gives 1 - 0.2 / 0.8 = 0.75; at 0.8 or more, or with no
    // boxes, it gives 0.
    return 1 - nearest / kThresholdDepth;
}

RendererCache& RendererCache::Of(Renderer& renderer, const IndoorSpace& indoors) {
    std::shared_ptr<RendererCache>& owned = *renderer.cache_;
    const bool fresh = !owned;
    if (fresh) owned = std::make_shared<RendererCache>();
    RendererCache& cache = *owned;

    const Node& node = renderer.GetNode();
    // The version is the quick test: matrices are compared only if it differs. Being seen for the
    // first time does not count as a move.
    const bool touched = std::exchange(cache.world_version_, node.WorldVersion()) != node.WorldVersion();
    const bool moved = !fresh && touched && cache.ToWorld != node.WorldMatrix();
    if (moved) {
        cache.HasMoved = true;
        cache.moved_frame_ = Time::Frame();
    }
    if (fresh || moved || renderer.IsSkinned() || cache.indoors_version_ != indoors.Version)
        cache.Place(renderer, indoors);
    return cache;
}

bool RendererCache::MovedLately() const {
    // `moved_frame_` starts at 0, so without `HasMoved` everything would seem to have moved during
    // the first 30 frames.
    return HasMoved && Time::Frame() - moved_frame_ < kFramesToSettle;
}

void RendererCache::Place(const Renderer& renderer, const IndoorSpace& indoors) {
    ++Placement;
    if (!renderer.IsSkinned()) BoneMatrices.clear();
    indoors_version_ = indoors.Version;
    ToWorld = renderer.GetNode().WorldMatrix();
    Mirrored = Mirrors(ToWorld);
    WorldBounds = renderer.GetMesh()->GetBounds().Transformed(ToWorld);
    Radius = RadiusOf(WorldBounds);

    const bool mobile = HasMoved || renderer.IsSkinned();
    Indoors = mobile ? indoors.Near(WorldBounds.Center()) : indoors.Contains(WorldBounds.Center());
    const Bounds reach = WorldBounds.Grown(kFaceReach);
    const auto overlaps = [&](const Bounds& box) { return box.Overlaps(reach); };
    const auto encloses = [&](const Bounds& box) { return box.Contains(reach.Min) && box.Contains(reach.Max); };
    // One box must hold the whole reach to enclose it; two adjoining boxes that cover it together
    // still leave it straddling.
    Straddles =
        !mobile && std::ranges::any_of(indoors.Boxes, overlaps) && std::ranges::none_of(indoors.Boxes, encloses);
}

}  // namespace zv
