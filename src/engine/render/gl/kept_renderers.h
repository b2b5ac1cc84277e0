#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/gl/renderer_cache.h"
#include "engine/render/occlusion_buffer.h"
#include "engine/render/render_system.h"
#include "engine/render/view.h"

namespace zv {

/// The renderers that pictures may show, kept from one picture to the next. Those that stand still are kept in cells of
/// the world, so that a view passes over every cell outside it at once; the others are looked at one by one.
class KeptRenderers {
public:
    /// What a cell knows is current, or nothing for a renderer that must be brought up to date.
    struct Found {
        Renderer* Owner;
        RendererCache* Cache;
    };

    /// Follows renderers that were added, removed, moved or given another mesh since the last picture. Only those
    /// that the render system lists as changed are looked at, so a still world costs nothing.
    void Update(RenderSystem& system, const IndoorSpace& indoors);
    /// Finds, for each figure among the loose renderers, a box that holds it whatever its pose, so that Collect can
    /// pass over a figure outside the view without posing it. Call it after the figures have moved for the picture.
    void PlaceFigures();
    /// Adds those with meshes that the view may show, leaving out whole cells and figures that lie outside it or, if
    /// there are walls, behind them.
    void Collect(const View& view, const OcclusionBuffer* walls, std::vector<Found>& found) const;
    /// Whether Collect would find any, walls aside.
    bool ShowsAny(const View& view) const;
    /// Adds those that may be as large as that, or `least_indoors` indoors: from the cells, with what they know,
    /// leaving out the smaller and whole cells of them; then every loose one, which may have grown unheard.
    void CollectLarge(float least, float least_indoors, std::vector<Found>& found) const;
    /// Whether the last Update looked at every renderer afresh; otherwise it took those that were added.
    bool Rebuilt() const { return rebuilt_; }
    const std::vector<RenderSystem::Enlisting>& Enlisted() const { return enlisted_; }

private:
    struct Member {
        Renderer* Owner;
        /// Current while it stays in its cell, which it leaves when it changes.
        RendererCache* Cache;
        const Mesh* Shape;
        Bounds Box;
        /// As its cache has them, for passing over small things without reading it.
        float Radius = 0;
        bool Indoors = false;
    };
    struct Cell {
        Bounds Box;
        std::vector<Member> Members;
        /// No member is larger, though one that has left may have been.
        float Largest = 0;
    };
    /// A figure whose parts hang on its pose.
    struct Figure {
        const Node* Root;
        /// Holds every part in any pose; empty when that cannot be told without posing it.
        Bounds Box;
        /// How far its posed parts reach beyond the bones they hang on.
        float Reach;
        /// What the view being collected makes of the box.
        mutable bool Unseen = false;
        mutable float Distance = 0;
    };
    /// Where a loose renderer hangs in its figure.
    struct Hanging {
        const Renderer* Owner = nullptr;
        const Mesh* Shape = nullptr;
        bool Skinned = false;
        /// How far the mesh reaches from its node.
        float OwnReach = 0;
        const Node* Root = nullptr;
        /// Its place follows the figure's pose, and it reaches this far from what the pose moves.
        bool Posed = false;
        float Reach = 0;
    };
    static constexpr size_t kNoFigure = ~size_t{0};

    /// Calls `visit` with each renderer that Collect would find, until it returns false.
    template <class Function>
    void Visit(const View& view, const OcclusionBuffer* walls, bool by_figure, Function&& visit) const;
    void JudgeFigures(const View& view, const OcclusionBuffer* walls) const;
    /// Whether the view cannot show that loose renderer, as its figure's box, judged for the view, tells.
    bool OutsideFigure(size_t loose) const;
    static void Hang(const Renderer& renderer, Hanging& hanging);
    void Rebuild(const std::vector<Renderer*>& all, const IndoorSpace& indoors);
    /// Whether it stays where it was put.
    bool IsSteady(Renderer& renderer, const IndoorSpace& indoors) const;
    void File(Renderer& renderer, const IndoorSpace& indoors);
    static void Measure(Member& member, const RendererCache& cache);
    /// Follow an addition and a removal in place.
    void Enter(Renderer& renderer, const IndoorSpace& indoors);
    void Leave(const Renderer* renderer);

    std::vector<Cell> cells_;
    std::unordered_map<uint64_t, size_t> cell_at_;
    /// Each kept renderer's cell, sorted by renderer, so that a rebuild in play allocates nothing.
    std::vector<std::pair<const Renderer*, size_t>> cell_of_;
    std::vector<Renderer*> changed_;
    std::vector<RenderSystem::Enlisting> enlisted_;
    bool rebuilt_ = false;
    /// Figures and things that have moved.
    std::vector<Renderer*> loose_;
    /// For each of `loose_`: where it hangs, and its figure in `figures_` if its place follows a pose.
    std::vector<Hanging> hanging_;
    std::vector<size_t> figure_of_;
    /// Sorted by root.
    std::vector<Figure> figures_;
    uint64_t version_ = ~0ull;
    int indoors_version_ = 0;
};

}  // namespace zv
