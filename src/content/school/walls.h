#pragma once

#include "content/school/finishes.h"
#include "content/school/site.h"

namespace zv::school {

/// A straight stretch of a room's boundary with one thing behind it all the way.
struct WallRun {
    const RoomPlan* Room;
    /// Null for the open air.
    const RoomPlan* Beyond;
    /// The side of the room that it is on.
    Side Towards;
    /// Its left end, seen from inside.
    Vec3 Start;
    float Length;

    bool IsOutside() const { return !Beyond || Beyond->IsRoof(); }
    /// A site at its start, with x along it and +z out of the room.
    Site SiteIn(const Site& parent) const { return parent.Within("Wall", Start, YawOf(Towards)); }
};

/// Wherever the room is divided from what is next to it.
std::vector<WallRun> WallRunsOf(const RoomPlan& room);
/// Builds the room's own face of the wall, and all the rest of it if no other room will.
void BuildWall(const Site& parent, const WallRun& run);

/// Frame and panes, with the origin on the wall's centre line at the middle of the sill; +z is outdoors.
const SetPiece& WindowProp(Glazing glazing, Vec2 size);

}  // namespace zv::school
