#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "engine/render/gl/batch_pool.h"
#include "engine/render/gl/kept_renderers.h"
#include "engine/render/occlusion_buffer.h"

namespace zv {

/// One slot of one renderer, at the level of detail chosen for it.
struct DrawItem {
    Renderer* Owner;
    RendererCache* Cache;
    const Mesh* Shape;
    int Slot;
    const Material* Look;
    float Distance;
    /// What to add to its indices in the batch pool; nothing if it is drawn by itself.
    std::optional<uint32_t> BatchOffset;
    /// False if none of its faces turns towards the sun, or it lies beyond the sun's map, so that its pixels need not
    /// read the sun's shadows.
    bool ReadsShadows = true;
    /// True if no vertex of it lies indoors, so that its pixels need no room light.
    bool Outdoors = false;
};
using DrawItems = std::vector<DrawItem>;

/// The way to a sun that casts shadows, and what takes the world to its map, where x and y run from 0 to 1.
struct SunShadows {
    Vec3 ToSun;
    Mat4 ToMap;
    /// How far a surface's lookup is moved along its normal.
    float Offset;
};

/// Whether batched slots with these materials can share a call.
bool BatchTogether(const Material& a, const Material& b);

/// Finds what a view shows, in the order to draw it.
class DrawList {
public:
    void BeginPicture(Scene& scene);
    /// Fills the three lists. A view with too many triangles treats things as farther away than they are, by a number
    /// of steps that its camera keeps in `coarseness` from one picture to the next. With a sun that casts shadows, it
    /// marks what cannot be in them; and it marks what lies wholly out of doors.
    void Gather(Scene& scene, const View& view, bool occlusion_culling, int& coarseness,
                const std::optional<SunShadows>& sun = std::nullopt);
    /// Adds the renderer's slots, if the view would show them but for walls.
    void AddUnoccluded(Renderer& renderer, const View& view, DrawItems& items);
    void Add(Renderer& renderer, RendererCache& cache, float distance, DrawItems& items);
    /// Puts what it can into the batch pool, and sorts for the fewest calls; within a call, from the eye outwards.
    void BatchAndSort(std::span<DrawItem> items, std::optional<Vec3> eye = std::nullopt);

    RendererCache& CacheOf(Renderer& renderer) const { return RendererCache::Of(renderer, indoors_); }
    bool IsHidden(const Bounds& bounds) const { return walls_in_use_ && occlusion_.Hides(bounds); }
    BatchPool& Pool() { return pool_; }
    const KeptRenderers& Kept() const { return kept_; }
    void ForgetScene() { pool_.Empty(); }

    DrawItems Opaque, Inked, Blended;

private:
    /// Where BatchAndSort puts an item: by these in turn.
    struct SortKey {
        bool Batched, BesideTheEye;
        std::tuple<Shader, const Texture*, const Texture*, float, bool, float, float> Batch;
        bool Sunless, Indoors, Level;
        float Depth;
        uint32_t Serial;
        int Slot;
        auto operator<=>(const SortKey&) const = default;
    };
    static SortKey SortKeyOf(const DrawItem& item, std::optional<Vec3> eye);

    /// The distance to it, if the view shows it.
    std::optional<float> Admit(Renderer& renderer, RendererCache& cache, const View& view, bool mind_walls);
    void DrawOccluders(Scene& scene, const View& view);
    /// Whether the occlusion buffer holds the walls as this view would draw them now.
    bool WallsAsDrawn(Scene& scene, const View& view);
    /// Lays out the renderer's meshes and levels of detail and counts its slots, for which every list makes room,
    /// so that what comes into view later allocates nothing.
    void Prepare(Renderer& renderer);
    /// Gives the number of triangles.
    size_t Fill(const View& view);
    void Batch(std::span<DrawItem> items);

    IndoorSpace indoors_;
    KeptRenderers kept_;
    OcclusionBuffer occlusion_;
    /// What the occlusion buffer was drawn from: the view and each occluder's place, box and layer.
    struct WallMark {
        Mat4 ToWorld;
        Bounds Box;
        int Layer;
    };
    std::vector<WallMark> walls_drawn_;
    View walls_view_;
    bool walls_in_use_ = false;
    BatchPool pool_;
    std::vector<KeptRenderers::Found> candidates_;
    DrawItems found_;
    std::vector<std::pair<SortKey, uint32_t>> order_;
    DrawItems sorted_;
    float distance_scale_ = 1;
    /// Of all renderers prepared since the scene's renderers were last looked at afresh.
    size_t slots_ = 0;
};

}  // namespace zv
