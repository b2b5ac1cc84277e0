/*
 * Finds where a point belongs on the mesh, and which polygons lead from one such place to another.
 * Barriers act through polygon flags: a change only marks the mesh stale, and `Revision` rewrites
 * the flags when next called, as `Locate` does. `Search` does not refresh them, so its two places
 * should be located just before it. Its polygons lie in one buffer that the next search
 * overwrites.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourNode.h>

#include <array>
#include <utility>

#include "engine/navigation/nav_file.h"
#include "engine/navigation/obstacles.h"
#include "engine/physics/physics.h"

namespace zv {
namespace {

constexpr int kSearchNodes = 32768;
constexpr int kMostCandidates = 256;
/// A place may be this far over its floor (a head, a shelf) or under it (the mesh is not exact).
constexpr float kMostAbove = 2.4f;
constexpr float kMostBelow = 0.6f;
constexpr float kLevelTolerance = 0.35f;
constexpr float kAboveFurniture = 1.3f;
/// For places that are out of reach, to get at least near them.
constexpr float kWideReaches[] = {4, 16};

}  // namespace

NavMesh::NavMesh(Physics& physics) : physics_(physics), route_(kLongestRoute) {
    // A polygon needs the walkable flag and must lack the barred one, so a barrier can close
    // ground by adding a flag, and ground without flags is never used.
    filter_.setIncludeFlags(kWalkableFlag);
    filter_.setExcludeFlags(kBarredFlag);
}

void NavMesh::Load(std::string_view baked) {
    mesh_ = ReadNavFile(baked);
    query_.init(mesh_.get(), kSearchNodes);
    // Barriers may have been enabled before the mesh came, so their flags have to be worked out
    // for it too.
    Invalidate();
}

std::vector<Vec3> NavMesh::Triangles() const {
    std::vector<Vec3> corners;
    if (!mesh_) return corners;
    ForEachPolygon(*mesh_, [&](const dtMeshTile& tile, const dtPoly& polygon, dtPolyRef) {
        // Cuts each polygon into a fan from corner 0: five corners give 0 1 2, 0 2 3 and 0 3 4.
        // Polygons without flags are left out, barred ones are not.
        for (int c = 2; polygon.flags && c < polygon.vertCount; ++c) {
            for (const int corner : {0, c - 1, c}) corners.push_back(CornerOf(tile, polygon, corner));
        }
    });
    return corners;
}

void NavMesh::SetBarred(const NavBarrier& barrier, bool barred) {
    // Erasing first keeps a barrier from being listed twice.
    std::erase(barriers_, &barrier);
    if (barred) barriers_.push_back(&barrier);
    Invalidate();
}

int NavMesh::Revision() {
    // The exchange is reached only with a mesh loaded, so a mark made earlier is not lost.
    if (!mesh_ || !std::exchange(stale_, false)) return revision_;
    ForEachPolygon(*mesh_, [&](const dtMeshTile& tile, const dtPoly& polygon, dtPolyRef reference) {
        // Only ground that the bake set apart for barriers can change. Polygons without flags are
        // out of reach and must not be opened here.
        if (polygon.getArea() != kBarrierArea || !polygon.flags) return;
        Bounds bounds;
        for (int c = 0; c < polygon.vertCount; ++c) bounds.Include(CornerOf(tile, polygon, c));
        const bool barred = std::ranges::any_of(
            barriers_, [&](const NavBarrier* barrier) { return barrier->BarredBounds().Overlaps(bounds); });
        mesh_->setPolyFlags(reference, barred ? kWalkableFlag | kBarredFlag : kWalkableFlag);
    });
    return ++revision_;
}

bool NavMesh::IsClearWalk(Vec3 from, Vec3 to) const {
    const float height = from.y + kAboveFurniture;
    return !physics_.LinecastStructure(WithY(from, height), WithY(to, height));
}

std::optional<NavPlace> NavMesh::BestAround(Vec3 point, float reach) {
    // The box runs from 2.4 below the point to 0.6 above it: its centre is 0.9 down and its half
    // height is 1.5.
    const Vec3 center = point + kUp * ((kMostBelow - kMostAbove) / 2);
    const Vec3 half(reach, (kMostAbove + kMostBelow) / 2, reach);
    std::array<dtPolyRef, kMostCandidates> candidates;
    int count = 0;
    query_.queryPolygons(&center.x, &half.x, &filter_, candidates.data(), &count, kMostCandidates);

    std::optional<NavPlace> best;
    float best_cost = 0;
    for (const dtPolyRef polygon : std::span(candidates.data(), count)) {
        NavPlace place{polygon};
        query_.closestPointOnPoly(polygon, &point.x, &place.Point.x, nullptr);
        const float above = point.y - place.Point.y;
        const float aside = Length(Flat(point - place.Point));
        // The query goes by bounding boxes, so the true distances are tested again here.
        if (above > kMostAbove || above < -kMostBelow || aside > reach) continue;
        // Height within the tolerance is free: 0.5 aside and 1 above costs 0.5 + 0.65 = 1.15.
        const float cost = aside + std::max(std::abs(above) - kLevelTolerance, 0.0f);
        // A reachable place beats an unreachable one even if it costs more. This test comes before
        // the linecast to spare it for candidates that cannot win.
        if (best && best->Reachable && cost >= best_cost) continue;
        place.Reachable = aside <= kOffMeshReach && IsClearWalk(place.Point, point);
        if (best && !place.Reachable && (best->Reachable || cost >= best_cost)) continue;
        best = place;
        best_cost = cost;
    }
    return best;
}

std::optional<NavPlace> NavMesh::Locate(Vec3 point) {
    if (!mesh_) return std::nullopt;
    Revision();
    std::optional<NavPlace> place = BestAround(point, 0.001f);
    if (place && std::abs(point.y - place->Point.y) < kLevelTolerance) return place;
    place = BestAround(point, kOffMeshReach);
    for (const float reach : kWideReaches) {
        if (!place) place = BestAround(point, reach);
    }
    return place;
}

NavRoute NavMesh::Search(const NavPlace& from, const NavPlace& to) {
    int count = 0;
    const dtStatus status = query_.findPath(from.Polygon, to.Polygon, &from.Point.x, &to.Point.x, &filter_,
                                            route_.data(), &count, kLongestRoute);
    // Keeps the span from being empty, since `back()` is called on it below.
    if (count == 0) route_[count++] = from.Polygon;
    NavRoute route{std::span(route_.data(), count), to.Point};
    route.Complete = route.Polygons.back() == to.Polygon;
    route.CutShort = dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
    // Detour returns early when both ends share a polygon and leaves its node pool as the last
    // search had it, so that count would be stale.
    route.Cost = from.Polygon == to.Polygon ? 1 : query_.getNodePool()->getNodeCount();
    if (!route.Complete) query_.closestPointOnPoly(route.Polygons.back(), &to.Point.x, &route.End.x, nullptr);
    return route;
}

}  // namespace zv
