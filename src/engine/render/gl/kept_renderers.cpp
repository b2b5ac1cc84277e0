#include "engine/render/gl/kept_renderers.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/render_system.h"
#include "engine/render/transforms.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

constexpr float kCellSize = 8;
/// Anything larger would widen its cell past use, so all such things share one cell of their own.
constexpr float kLargestInCell = kCellSize / 2;
constexpr uint64_t kLargeThings = ~0ull;
constexpr size_t kNoCell = ~size_t{0};

uint64_t KeyOf(Vec3 point) {
    constexpr int64_t kSpan = 1 << 20;
    const glm::i64vec3 cell = glm::i64vec3(glm::floor(point / kCellSize)) + kSpan / 2;
    return static_cast<uint64_t>((cell.x & (kSpan - 1)) | (cell.y & (kSpan - 1)) << 20 | (cell.z & (kSpan - 1)) << 40);
}

}  // namespace

void KeptRenderers::Update(RenderSystem& system, const IndoorSpace& indoors) {
    // Taken first, so that a rebuild does not leave the list to grow.
    system.TakeChanges(changed_);
    if (std::exchange(version_, system.RendererChanges()) != system.RendererChanges()) {
        Rebuild(system.All<Renderer>(), indoors);
        return;
    }
    // Room light is worked out anew for all when the rooms change.
    if (std::exchange(indoors_version_, indoors.Version) != indoors.Version) {
        for (Cell& cell : cells_) {
            for (Member& member : cell.Members) RendererCache::Of(*member.Owner, indoors);
        }
    }
    for (Renderer* renderer : changed_) {
        const auto at = std::ranges::lower_bound(cell_of_, renderer, {}, &std::pair<const Renderer*, size_t>::first);
        if (at == cell_of_.end() || at->first != renderer || at->second == kNoCell) continue;
        std::vector<Member>& members = cells_[at->second].Members;
        const auto member = std::ranges::find(members, renderer, &Member::Owner);
        const auto same = [&](const Bounds& box) { return box.Min == member->Box.Min && box.Max == member->Box.Max; };
        if (renderer->GetMesh().get() == member->Shape && same(RendererCache::Of(*renderer, indoors).WorldBounds))
            continue;
        members.erase(member);
        at->second = kNoCell;
        loose_.push_back(renderer);
        // Hearing of its moves would only keep a figure that holds it telling each of its bones of every pose.
        renderer->StopReportingChanges();
    }
}

void KeptRenderers::Rebuild(const std::vector<Renderer*>& all, const IndoorSpace& indoors) {
    // The cells are emptied, not dropped, so that a rebuild in play reuses their room.
    for (Cell& cell : cells_) cell.Members.clear();
    cell_of_.clear();
    loose_.clear();
    indoors_version_ = indoors.Version;
    for (Renderer* renderer : all) File(*renderer, indoors);
    std::ranges::sort(cell_of_);
}

bool KeptRenderers::IsSteady(Renderer& renderer, const IndoorSpace& indoors) const {
    // What hangs on a figure follows it unheard, and would go unnoticed in a cell.
    if (!renderer.GetMesh() || renderer.IsSkinned() || renderer.GetNode().IsInFigure()) return false;
    return !RendererCache::Of(renderer, indoors).HasMoved;
}

void KeptRenderers::File(Renderer& renderer, const IndoorSpace& indoors) {
    if (!IsSteady(renderer, indoors)) {
        loose_.push_back(&renderer);
        return;
    }
    RendererCache& cache = RendererCache::Of(renderer, indoors);
    const uint64_t key = cache.Radius <= kLargestInCell ? KeyOf(cache.WorldBounds.Center()) : kLargeThings;
    const auto [found, added] = cell_at_.try_emplace(key, cells_.size());
    if (added) cells_.push_back({cache.WorldBounds, {}});
    Cell& cell = cells_[found->second];
    if (cell.Members.empty()) cell.Box = cache.WorldBounds;
    cell.Box.Include(cache.WorldBounds);
    cell.Members.push_back({&renderer, &cache, renderer.GetMesh().get(), cache.WorldBounds});
    cell_of_.emplace_back(&renderer, found->second);
    renderer.ReportChanges();
}

template <class Function>
void KeptRenderers::Visit(const View& view, const OcclusionBuffer* walls, Function&& visit) const {
    const auto shown = [&](Found found) {
        return !found.Owner->GetMesh() || !view.Shows(found.Owner->GetNode().Layer()) || visit(found);
    };
    for (const Cell& cell : cells_) {
        if (cell.Members.empty() || !view.Volume.Intersects(cell.Box) || (walls && walls->Hides(cell.Box))) continue;
        for (const Member& member : cell.Members) {
            if (!shown({member.Owner, member.Cache})) return;
        }
    }
    for (Renderer* renderer : loose_) {
        if (!shown({renderer, nullptr})) return;
    }
}

void KeptRenderers::Collect(const View& view, const OcclusionBuffer* walls, std::vector<Found>& found) const {
    Visit(view, walls, [&](Found each) {
        found.push_back(each);
        return true;
    });
}

bool KeptRenderers::ShowsAny(const View& view) const {
    bool any = false;
    Visit(view, nullptr, [&](Found) { return !(any = true); });
    return any;
}

}  // namespace zv
