#include "engine/render/gl/kept_renderers.h"

#include <algorithm>
#include <cmath>
#include <limits>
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
/// A mesh on a few bones is drawn within this many of its sizes of them.
constexpr float kReachOfSkinnedPart = 2;

float LargestScale(const Mat4& matrix) {
    return std::max({glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))});
}

uint64_t KeyOf(Vec3 point) {
    constexpr int64_t kSpan = 1 << 20;
    const glm::i64vec3 cell = glm::i64vec3(glm::floor(point / kCellSize)) + kSpan / 2;
    return static_cast<uint64_t>((cell.x & (kSpan - 1)) | (cell.y & (kSpan - 1)) << 20 | (cell.z & (kSpan - 1)) << 40);
}

}  // namespace

void KeptRenderers::Update(RenderSystem& system, const IndoorSpace& indoors) {
    // Taken first, so that a rebuild does not leave the lists to grow.
    system.TakeChanges(changed_);
    const bool recorded = system.TakeEnlistings(enlisted_);
    rebuilt_ = std::exchange(version_, system.Epoch()) != system.Epoch() || !recorded;
    if (rebuilt_) {
        Rebuild(system.All<Renderer>(), indoors);
        return;
    }
    for (const RenderSystem::Enlisting& enlisting : enlisted_) {
        enlisting.Added ? Enter(*enlisting.Which, indoors) : Leave(enlisting.Which);
    }
    // Room light is worked out anew for all when the rooms change.
    if (std::exchange(indoors_version_, indoors.Version) != indoors.Version) {
        for (Cell& cell : cells_) {
            for (Member& member : cell.Members) Measure(member, RendererCache::Of(*member.Owner, indoors));
        }
    }
    for (Renderer* renderer : changed_) {
        const auto at = std::ranges::lower_bound(cell_of_, renderer, {}, &std::pair<const Renderer*, size_t>::first);
        if (at == cell_of_.end() || at->first != renderer || at->second == kNoCell) continue;
        std::vector<Member>& members = cells_[at->second].Members;
        const auto member = std::ranges::find(members, renderer, &Member::Owner);
        const auto same = [&](const Bounds& box) { return box.Min == member->Box.Min && box.Max == member->Box.Max; };
        // Only a renderer with a mesh can be brought up to date.
        if (renderer->GetMesh().get() == member->Shape) {
            const RendererCache& cache = RendererCache::Of(*renderer, indoors);
            if (same(cache.WorldBounds)) {
                Measure(*member, cache);
                continue;
            }
        }
        members.erase(member);
        at->second = kNoCell;
        loose_.push_back(renderer);
        // Hearing of its moves would only keep a figure that holds it telling each of its bones of every pose.
        renderer->StopReportingChanges();
    }
}

void KeptRenderers::Measure(Member& member, const RendererCache& cache) {
    // A size that cannot be told is never passed over.
    member.Radius = std::isnan(cache.Radius) ? std::numeric_limits<float>::infinity() : cache.Radius;
    member.Indoors = cache.Indoors > 0;
}

void KeptRenderers::Rebuild(const std::vector<Renderer*>& all, const IndoorSpace& indoors) {
    // The cells are emptied, not dropped, so that a rebuild in play reuses their room.
    for (Cell& cell : cells_) {
        cell.Members.clear();
        cell.Largest = 0;
    }
    cell_of_.clear();
    loose_.clear();
    indoors_version_ = indoors.Version;
    for (Renderer* renderer : all) File(*renderer, indoors);
    std::ranges::sort(cell_of_);
    figures_.clear();
    enlisted_.reserve(RenderSystem::kMostEnlistings);
    hanging_.reserve(all.size());
    figure_of_.reserve(all.size());
    figures_.reserve(all.size());
}

void KeptRenderers::Enter(Renderer& renderer, const IndoorSpace& indoors) {
    const size_t kept = cell_of_.size();
    File(renderer, indoors);
    if (cell_of_.size() == kept) return;
    const auto last = cell_of_.end() - 1;
    std::rotate(std::upper_bound(cell_of_.begin(), last, *last), last, cell_of_.end());
}

void KeptRenderers::Leave(const Renderer* renderer) {
    const auto at = std::ranges::lower_bound(cell_of_, renderer, {}, &std::pair<const Renderer*, size_t>::first);
    const bool filed = at != cell_of_.end() && at->first == renderer;
    if (filed && at->second != kNoCell) {
        std::erase_if(cells_[at->second].Members, [&](const Member& member) { return member.Owner == renderer; });
    } else if (const auto loose = std::ranges::find(loose_, renderer); loose != loose_.end()) {
        loose_.erase(loose);
    }
    if (filed) cell_of_.erase(at);
}

void KeptRenderers::Hang(const Renderer& renderer, Hanging& hanging) {
    // What the mesh alone decides is kept until the renderer or its mesh changes.
    if (hanging.Owner != &renderer || hanging.Shape != renderer.GetMesh().get()) {
        hanging.Owner = &renderer;
        hanging.Shape = renderer.GetMesh().get();
        hanging.Skinned = renderer.IsSkinned();
        const Bounds own = hanging.Shape ? hanging.Shape->GetBounds() : Bounds{};
        hanging.OwnReach = own.IsEmpty()     ? 0
                           : hanging.Skinned ? kReachOfSkinnedPart * RadiusOf(own)
                                             : glm::length(glm::max(glm::abs(own.Min), glm::abs(own.Max)));
    }
    hanging.Root = nullptr;
    hanging.Posed = false;
    const Node& node = renderer.GetNode();
    if (!node.IsInFigure() || !hanging.Shape) return;
    // Up to the first node that a pose moves, the nodes' own transforms, which pose nothing when read, bound how far
    // the mesh reaches from it. The pose source knows its figure, which spares a walk up the bones.
    float reach = hanging.OwnReach;
    for (const Node* at = &node; at; at = at->Parent()) {
        if (at != &node && at->IsFigureRoot()) {
            hanging.Root = at;
            return;
        }
        if (const PoseSource* source = at->GetPoseSource()) {
            hanging.Root = source->Root();
            hanging.Posed = hanging.Root != nullptr;
            hanging.Reach = reach;
            return;
        }
        const Vec3 scale = glm::abs(at->LocalScale());
        reach = reach * std::max({scale.x, scale.y, scale.z}) + glm::length(at->LocalPosition());
    }
}

void KeptRenderers::PlaceFigures() {
    hanging_.resize(loose_.size());
    figure_of_.resize(loose_.size());
    const auto figure_at = [&](const Node* root) {
        const auto at = std::ranges::lower_bound(figures_, root, {}, &Figure::Root);
        return at != figures_.end() && at->Root == root ? static_cast<size_t>(at - figures_.begin()) : kNoFigure;
    };
    bool known = true;
    for (size_t i = 0; i < loose_.size(); ++i) {
        Hang(*loose_[i], hanging_[i]);
        figure_of_[i] = hanging_[i].Root ? figure_at(hanging_[i].Root) : kNoFigure;
        known &= !hanging_[i].Root || figure_of_[i] != kNoFigure;
    }
    if (!known) {
        figures_.clear();
        for (const Hanging& hanging : hanging_) {
            if (hanging.Root) figures_.push_back({hanging.Root, {}, 0});
        }
        std::ranges::sort(figures_, {}, &Figure::Root);
        const auto repeated = std::ranges::unique(figures_, {}, &Figure::Root);
        figures_.erase(repeated.begin(), repeated.end());
        for (size_t i = 0; i < loose_.size(); ++i)
            figure_of_[i] = hanging_[i].Root ? figure_at(hanging_[i].Root) : kNoFigure;
    }

    for (Figure& figure : figures_) figure = {figure.Root, {}, 0};
    for (size_t i = 0; i < loose_.size(); ++i) {
        const Hanging& hanging = hanging_[i];
        if (figure_of_[i] == kNoFigure) continue;
        Figure& figure = figures_[figure_of_[i]];
        if (hanging.Posed) {
            figure.Reach = std::max(figure.Reach, hanging.Reach);
            continue;
        }
        // A skinned mesh on a node that no pose moves gives bounds loose enough for any pose, unposed, and the
        // bones that the other parts hang on lie within them.
        if (hanging.Skinned) figure.Box.Include(loose_[i]->WorldBounds());
        figure_of_[i] = kNoFigure;
    }
    for (Figure& figure : figures_) {
        if (!figure.Box.IsEmpty())
            figure.Box = figure.Box.Grown(figure.Reach * LargestScale(figure.Root->WorldMatrix()));
    }
}

void KeptRenderers::JudgeFigures(const View& view, const OcclusionBuffer* walls) const {
    for (const Figure& figure : figures_) {
        const Bounds& box = figure.Box;
        figure.Unseen = !box.IsEmpty() && (!view.Volume.Intersects(box) || (walls && walls->Hides(box)));
        figure.Distance = box.IsEmpty() ? 0 : DistanceTo(box, view.Position);
    }
}

bool KeptRenderers::OutsideFigure(size_t loose) const {
    if (loose >= figure_of_.size() || figure_of_[loose] == kNoFigure) return false;
    const Figure& figure = figures_[figure_of_[loose]];
    // A rigid part is never nearer than its figure's box, so the box tells when it is too far to draw.
    return figure.Unseen || (!hanging_[loose].Skinned && figure.Distance > loose_[loose]->CullDistance);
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
    Member& member = cell.Members.emplace_back(Member{&renderer, &cache, renderer.GetMesh().get(), cache.WorldBounds});
    Measure(member, cache);
    cell.Largest = std::max(cell.Largest, member.Radius);
    cell_of_.emplace_back(&renderer, found->second);
    renderer.ReportChanges();
}

template <class Function>
void KeptRenderers::Visit(const View& view, const OcclusionBuffer* walls, bool by_figure, Function&& visit) const {
    const auto shown = [&](Found found) {
        return !found.Owner->GetMesh() || !view.Shows(found.Owner->GetNode().Layer()) || visit(found);
    };
    for (const Cell& cell : cells_) {
        if (cell.Members.empty() || !view.Volume.Intersects(cell.Box) || (walls && walls->Hides(cell.Box))) continue;
        for (const Member& member : cell.Members) {
            if (!shown({member.Owner, member.Cache})) return;
        }
    }
    if (by_figure) JudgeFigures(view, walls);
    for (size_t i = 0; i < loose_.size(); ++i) {
        if (by_figure && OutsideFigure(i)) continue;
        if (!shown({loose_[i], nullptr})) return;
    }
}

void KeptRenderers::Collect(const View& view, const OcclusionBuffer* walls, std::vector<Found>& found) const {
    Visit(view, walls, true, [&](Found each) {
        found.push_back(each);
        return true;
    });
}

void KeptRenderers::CollectLarge(float least, float least_indoors, std::vector<Found>& found) const {
    const float least_anywhere = std::min(least, least_indoors);
    for (const Cell& cell : cells_) {
        if (cell.Largest < least_anywhere) continue;
        for (const Member& member : cell.Members) {
            if (member.Radius >= (member.Indoors ? least_indoors : least))
                found.push_back({member.Owner, member.Cache});
        }
    }
    for (Renderer* renderer : loose_) found.push_back({renderer, nullptr});
}

bool KeptRenderers::ShowsAny(const View& view) const {
    bool any = false;
    Visit(view, nullptr, false, [&](Found) { return !(any = true); });
    return any;
}

}  // namespace zv
