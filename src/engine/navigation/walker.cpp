#include "engine/navigation/walker.h"

#include <algorithm>

#include "engine/navigation/mover.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/physics/spatial.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

constexpr float kSamePlace = 0.002f;
/// A push up to this far keeps the path; anything more is a teleport.
constexpr float kLongestNudge = 0.5f;
/// A goal this little further away than the mesh is, is walked to directly.
constexpr float kDirectSlack = 0.1f;
constexpr int kMostLegsInAStep = 6;
constexpr int kCornersAhead = 4;
constexpr int kStepsBetweenShortCuts = 25;
constexpr int kStepsBetweenCornerChecks = 5;
constexpr float kNearCorner = 0.6f;
constexpr float kLeanRate = 8;
/// Giving way fades out over this last stretch, so that the goal is met exactly.
constexpr float kFinalApproach = 0.8f;
/// A move that gains less than this share of its length on the corner counts as blocked.
constexpr float kLeastProgress = 0.3f;
constexpr float kFloorAbove = 0.35f;
constexpr float kFloorBelow = 0.6f;
/// Off the mesh the walk passes through seats, which must not be taken for the floor.
constexpr float kFloorAboveOffMesh = 0.12f;

float FlatDistance(Vec3 a, Vec3 b) {
    return Length(Flat(a - b));
}

}  // namespace

Walker::Walker(Mover& mover, NavMesh& mesh, Physics& physics) : mover_(mover), mesh_(mesh), physics_(physics) {
    corridor_.init(NavMesh::kLongestRoute + 1);
    earlier_path_.reserve(NavMesh::kLongestRoute + 1);
    // Room for the structure about a crowded corner, so that walking on allocates nothing.
    constexpr int kNearbyRoom = 32;
    floor_nearby_.Proxies.reserve(kNearbyRoom);
}

bool Walker::WantsToMove() const {
    return mover_.CanMove && mover_.Speed > 0 && mover_.Target;
}

bool Walker::IsUnderWay() const {
    return leg_ == Leg::Following && WantsToMove();
}

void Walker::GiveWay(float lean, float pace) {
    wanted_lean_ = lean;
    pace_ = pace;
}

Vec3 Walker::CorridorPosition() const {
    const float* position = corridor_.getPos();
    return {position[0], position[1], position[2]};
}

void Walker::Step(float seconds, int& search_budget) {
    mover_.velocity_ = kZero;
    seconds_since_search_ += seconds;
    if (!WantsToMove()) return;

    Node& node = mover_.GetNode();
    const Vec3 start = node.Position();
    if (start != placed_) NoticeDisplacement(start);
    if (planned_revision_ != mesh_.Revision()) leg_ = Leg::NoPlan;
    const Vec3 goal = mover_.CanSearch ? mover_.Target->Position() : planned_goal_;
    if (NeedsSearch(goal)) {
        if (mover_.Target != planned_target_) leg_ = Leg::NoPlan;
        if (search_budget > 0) search_budget -= Search(goal);
    }

    lean_ = Lerp(lean_, wanted_lean_, kLeanRate * seconds);
    float distance = mover_.Speed * seconds;
    for (int i = 0; i < kMostLegsInAStep && distance > kSamePlace; ++i) {
        if (leg_ == Leg::Joining) {
            distance = WalkStraight(CorridorPosition(), distance, Leg::Following);
        } else if (leg_ == Leg::Following) {
            distance = Follow(distance);
        } else if (leg_ == Leg::Leaving) {
            distance = WalkStraight(planned_goal_, distance, Leg::Arrived);
        }
    }
    ++steps_since_search_;
    mover_.reached_end_ = leg_ == Leg::Arrived;

    placed_ = start;
    if (Flat(position_) == Flat(start)) return;
    FindFloor(leg_ == Leg::Following);
    mover_.velocity_ = (position_ - start) / seconds;
    if (mover_.TurnRate > 0) {
        node.SetRotation(Lerp(node.Rotation(), LookRotation(Flat(mover_.velocity_)), mover_.TurnRate * seconds));
    }
    placed_ = node.SetPosition(position_).Position();
}

void Walker::NoticeDisplacement(Vec3 here) {
    const bool nudged = Distance(here, position_) < kLongestNudge;
    position_ = here;
    if (nudged && leg_ == Leg::Following) {
        corridor_.movePosition(&here.x, mesh_.Query(), mesh_.Filter());
        FindCorner(false);
        if (FlatDistance(here, CorridorPosition()) > kSamePlace) leg_ = Leg::Joining;
    } else if (!nudged || leg_ == Leg::Arrived) {
        leg_ = Leg::NoPlan;
    }
}

bool Walker::NeedsSearch(Vec3 goal) const {
    if (!mover_.CanSearch) return leg_ == Leg::NoPlan && planned_target_;
    if (leg_ == Leg::NoPlan || mover_.Target != planned_target_) return true;
    const bool due = seconds_since_search_ >= mover_.RepathRate || (leg_ == Leg::Arrived && goal_reachable_);
    return due && goal != planned_goal_;
}

int Walker::Search(Vec3 goal) {
    constexpr int kCostOfLocating = 30;
    planned_target_ = mover_.Target;
    planned_goal_ = goal;
    planned_revision_ = mesh_.Revision();
    seconds_since_search_ = 0;
    steps_since_search_ = 0;

    const auto from = mesh_.Locate(position_);
    const auto to = mesh_.Locate(goal);
    if (!from || !to) {
        goal_reachable_ = !mesh_.IsLoaded();
        leg_ = goal_reachable_ ? Leg::Leaving : Leg::Arrived;
        return kCostOfLocating;
    }
    const float off_mesh = FlatDistance(position_, from->Point) + FlatDistance(goal, to->Point);
    if (to->Reachable && FlatDistance(position_, goal) < std::min(off_mesh + kDirectSlack, NavMesh::kOffMeshReach) &&
        std::abs(from->Point.y - to->Point.y) < kFloorBelow && mesh_.IsClearWalk(position_, goal)) {
        goal_reachable_ = true;
        leg_ = Leg::Leaving;
        return kCostOfLocating;
    }

    const NavRoute route = mesh_.Search(*from, *to);
    corridor_.reset(from->Polygon, &from->Point.x);
    corridor_.setCorridor(&route.End.x, route.Polygons.data(), std::ssize(route.Polygons));
    goal_reachable_ = route.Complete && to->Reachable;
    cut_short_ = route.CutShort;
    leg_ = Leg::Joining;
    FindCorner(true);
    return kCostOfLocating + route.Cost;
}

float Walker::WalkStraight(Vec3 to, float distance, Leg next) {
    const float gap = FlatDistance(position_, to);
    position_ = WithY(MoveTowards(Flat(position_), Flat(to), distance), position_.y);
    if (gap <= distance) leg_ = next;
    return distance - gap;
}

float Walker::Follow(float distance) {
    const bool leaning = std::abs(lean_) > 0.01f;
    if (steps_since_search_ % kStepsBetweenShortCuts == kStepsBetweenShortCuts - 1) {
        FindCorner(true);
    } else if (leaning && (steps_since_search_ % kStepsBetweenCornerChecks == 0 ||
                           FlatDistance(position_, corner_) < kNearCorner)) {
        FindCorner(false);
    }

    const float gap = FlatDistance(position_, corner_);
    if (gap > kSamePlace) heading_ = Flat(corner_ - position_) / gap;
    const float freedom = corner_is_end_ ? Clamp01(gap / kFinalApproach) : 1;
    const float stride = distance * Lerp(1, pace_, freedom);
    if (leaning && gap > 2 * stride) {
        const Vec3 bent = Normalized(heading_ + glm::cross(kUp, heading_) * (lean_ * freedom));
        if (TryMove(bent * stride, kLeastProgress * stride)) return 0;
        lean_ = 0;
        FindCorner(false);
        return distance;
    }

    const float reach = std::min(stride, gap);
    const Vec3 offset = heading_ * reach;
    // Detour finds a point that is exactly on an edge in neither polygon, so a blocked move is tried just beside it.
    const Vec3 beside = glm::cross(kUp, heading_) * (kSamePlace / 4);
    const auto moves = [&](Vec3 shift) { return TryMove(offset + shift, kLeastProgress * reach); };
    if (gap > kSamePlace && !moves(kZero) && !moves(beside) && !moves(-beside)) {
        const Vec3 blocked_corner = corner_;
        FindCorner(false);
        if (corner_ != blocked_corner) return distance;
        // The straight way to a corner is on the mesh, so only rounding can block it: take it, and plan from there.
        position_ += offset;
        leg_ = Leg::NoPlan;
        return 0;
    }
    if (gap > stride) return 0;
    if (corner_is_end_) {
        EndCorridor();
    } else {
        FindCorner(true);
    }
    return distance - gap;
}

bool Walker::TryMove(Vec3 offset, float least_progress) {
    // Moved first and put back if refused, because Detour answers a move that it can't place with the nearest wall,
    // however far that is. Asking Detour first and then moving would walk the mesh twice.
    const Vec3 from = CorridorPosition();
    const Vec3 wanted = from + offset;
    earlier_path_.assign(corridor_.getPath(), corridor_.getPath() + corridor_.getPathCount());
    const float* target = corridor_.getTarget();
    const Vec3 earlier_target(target[0], target[1], target[2]);
    corridor_.movePosition(&wanted.x, mesh_.Query(), mesh_.Filter());
    const Vec3 moved = Flat(CorridorPosition() - from);
    if (glm::dot(moved, heading_) < least_progress || Length(moved) > Length(offset) + kSamePlace) {
        corridor_.reset(earlier_path_.front(), &from.x);
        corridor_.setCorridor(&earlier_target.x, earlier_path_.data(), std::ssize(earlier_path_));
        return false;
    }

    // A walk along the corridor's edge can slip into a neighbour that is off it. Detour then routes the corridor back
    // by the way it came, and the corner behind, once reached, is dropped as too near: the walker would pace to and
    // fro for ever. A short search from where it is joins the corridor further on instead.
    if (std::ranges::find(earlier_path_, corridor_.getFirstPoly()) == earlier_path_.end()) {
        corridor_.optimizePathTopology(mesh_.Query(), mesh_.Filter());
    }
    position_ = WithY(CorridorPosition(), position_.y);
    return true;
}

void Walker::FindCorner(bool look_for_short_cut) {
    Vec3 corners[kCornersAhead];
    unsigned char flags[kCornersAhead];
    dtPolyRef polygons[kCornersAhead];
    // Detour counts the present position as one of the corners.
    const int wanted = look_for_short_cut ? kCornersAhead : 3;
    const int count = corridor_.findCorners(&corners[0].x, flags, polygons, wanted, mesh_.Query(), mesh_.Filter());
    if (look_for_short_cut && count > 1) {
        // A search zigzags over open ground, from tile corner to tile corner.
        for (int i = 1; i < count; ++i) {
            const float range = FlatDistance(CorridorPosition(), corners[i]);
            corridor_.optimizePathVisibility(&corners[i].x, range, mesh_.Query(), mesh_.Filter());
        }
        return FindCorner(false);
    }
    const float* end = corridor_.getTarget();
    corner_is_end_ = count == 0 || (flags[0] & DT_STRAIGHTPATH_END);
    corner_ = count == 0 ? Vec3(end[0], end[1], end[2]) : corners[0];
}

void Walker::EndCorridor() {
    FindFloor(true);
    leg_ = cut_short_ ? Leg::NoPlan : goal_reachable_ ? Leg::Leaving : Leg::Arrived;
}

void Walker::FindFloor(bool on_mesh) {
    // The corridor's own height goes stale along the mesh's border.
    Vec3 about = position_;
    if (on_mesh) mesh_.Query()->closestPointOnPoly(corridor_.getFirstPoly(), &position_.x, &about.x, nullptr);
    const float above = on_mesh ? kFloorAbove : kFloorAboveOffMesh;
    if (const auto floor = physics_.LinecastStructure(about + kUp * above, about - kUp * kFloorBelow, floor_nearby_)) {
        position_.y = SettledHeight(floor->Point.y);
    }
}

}  // namespace zv
