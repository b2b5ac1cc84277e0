#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/gl/renderer_cache.h"
#include "engine/render/occlusion_buffer.h"
#include "engine/render/view.h"

namespace zv {

class RenderSystem;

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
    /// Adds those with meshes that the view may show, leaving out whole cells that lie outside it or, if there are
    /// walls, behind them.
    void Collect(const View& view, const OcclusionBuffer* walls, std::vector<Found>& found) const;
    /// Whether Collect would find any, walls aside.
    bool ShowsAny(const View& view) const;

private:
    struct Member {
        Renderer* Owner;
        /// Current while it stays in its cell, which it leaves when it changes.
        RendererCache* Cache;
        const Mesh* Shape;
        Bounds Box;
    };
    struct Cell {
        Bounds Box;
        std::vector<Member> Members;
    };

    /// Calls `visit` with each renderer that Collect would find, until it returns false.
    template <class Function>
    void Visit(const View& view, const OcclusionBuffer* walls, Function&& visit) const;
    void Rebuild(const std::vector<Renderer*>& all, const IndoorSpace& indoors);
    /// Whether it stays where it was put.
    bool IsSteady(Renderer& renderer, const IndoorSpace& indoors) const;
    void File(Renderer& renderer, const IndoorSpace& indoors);

    std::vector<Cell> cells_;
    std::unordered_map<uint64_t, size_t> cell_at_;
    /// Each kept renderer's cell, sorted by renderer, so that a rebuild in play allocates nothing.
    std::vector<std::pair<const Renderer*, size_t>> cell_of_;
    std::vector<Renderer*> changed_;
    /// Figures and things that have moved.
    std::vector<Renderer*> loose_;
    uint64_t version_ = ~0ull;
    int indoors_version_ = 0;
};

}  // namespace zv
