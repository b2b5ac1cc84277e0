#pragma once

#include <DetourNavMeshQuery.h>

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/navigation/fwd.h"
#include "engine/physics/fwd.h"

namespace zv {

/// Where on the mesh a place in the world is got to from.
struct NavPlace {
    dtPolyRef Polygon = 0;
    Vec3 Point;
    /// The place itself is on the mesh, or a short straight walk from it.
    bool Reachable = false;
};

struct NavRoute {
    /// Good until the next search.
    std::span<const dtPolyRef> Polygons;
    Vec3 End;
    bool Complete = false;
    /// It stops short only because the search ran out of room, and can be continued from its end.
    bool CutShort = false;
    /// How many polygons the search looked at.
    int Cost = 0;
};

/// The loaded mesh, with its barriers and Detour's search over it.
class NavMesh {
public:
    static constexpr int kLongestRoute = 512;
    /// How far off the mesh a place may be, as a seat between desks is.
    static constexpr float kOffMeshReach = 1.2f;

    explicit NavMesh(Physics& physics);

    void Load(std::string_view baked);
    bool IsLoaded() const { return mesh_ != nullptr; }
    std::vector<Vec3> Triangles() const;

    void SetBarred(const NavBarrier& barrier, bool barred);
    void Invalidate() { stale_ = true; }
    /// Takes in the barriers' changes, and gives a number that rises whenever paths have become out of date.
    int Revision();

    std::optional<NavPlace> Locate(Vec3 point);
    /// Whether no wall stands between two places on one floor. Furniture does not count.
    bool IsClearWalk(Vec3 from, Vec3 to) const;
    NavRoute Search(const NavPlace& from, const NavPlace& to);

    dtNavMeshQuery* Query() { return &query_; }
    const dtQueryFilter* Filter() const { return &filter_; }

private:
    std::optional<NavPlace> BestAround(Vec3 point, float reach);

    Physics& physics_;
    std::unique_ptr<dtNavMesh> mesh_;
    dtNavMeshQuery query_;
    dtQueryFilter filter_;
    std::vector<const NavBarrier*> barriers_;
    std::vector<dtPolyRef> route_;
    int revision_ = 0;
    bool stale_ = false;
};

}  // namespace zv
