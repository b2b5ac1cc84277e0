#pragma once

#include <DetourPathCorridor.h>

#include <vector>

#include "engine/core/math.h"
#include "engine/navigation/fwd.h"
#include "engine/physics/fwd.h"
#include "engine/physics/structure_nearby.h"
#include "engine/scene/fwd.h"
#include "engine/scene/ref.h"

namespace zv {

class NavMesh;

/// An enabled mover's plan and its progress along it.
class Walker {
public:
    Walker(Mover& mover, NavMesh& mesh, Physics& physics);

    const Mover& Owner() const { return mover_; }
    bool IsUnderWay() const;
    /// The level direction in which its path leads on.
    Vec3 Heading() const { return heading_; }

    /// Bends the walk by `lean` metres to the right for each metre forward, at a share of the full speed.
    void GiveWay(float lean, float pace);
    /// A search is made only while `search_budget` is above zero, and its cost is taken off.
    void Step(float seconds, int& search_budget);

private:
    /// A walk's parts, in order. The first and the last are straight lines off the mesh.
    enum class Leg { NoPlan, Joining, Following, Leaving, Arrived };

    bool WantsToMove() const;
    void NoticeDisplacement(Vec3 here);
    bool NeedsSearch(Vec3 goal) const;
    int Search(Vec3 goal);

    /// These two walk up to `distance`, and return how much of it is left.
    float WalkStraight(Vec3 to, float distance, Leg next);
    float Follow(float distance);
    /// Moves along the mesh. False, without moving, if that would gain too little ground.
    bool TryMove(Vec3 offset, float least_progress);
    void FindCorner(bool look_for_short_cut);
    void EndCorridor();
    void FindFloor(bool on_mesh);
    Vec3 CorridorPosition() const;

    Mover& mover_;
    NavMesh& mesh_;
    Physics& physics_;
    dtPathCorridor corridor_;
    /// The corridor before a move, to put back if the move is refused.
    std::vector<dtPolyRef> earlier_path_;
    Leg leg_ = Leg::NoPlan;
    Vec3 position_;
    /// What the node's position read as after the last step.
    Vec3 placed_;
    Vec3 heading_;
    Vec3 corner_;
    bool corner_is_end_ = false;

    Ref<Node> planned_target_;
    Vec3 planned_goal_;
    int planned_revision_ = 0;
    bool goal_reachable_ = false;
    bool cut_short_ = false;
    float seconds_since_search_ = 0;
    int steps_since_search_ = 0;

    /// The floor is searched for afresh only when the walker leaves this or the structure changes.
    StructureNearby floor_nearby_;
    float wanted_lean_ = 0;
    float lean_ = 0;
    float pace_ = 1;
};

}  // namespace zv
