/*
 * Steps each mover through a Walker of its own and works out how walkers give way to whatever is
 * near. On every third step, Survey takes a snapshot of all that takes up room, and GiveWay turns
 * it into a sideways lean and a pace for each walker under way. All walkers share one search
 * budget per step, and the first place in line moves on so that the same ones don't use it up each
 * time.
 */
#include "engine/navigation/crowd.h"

#include "engine/navigation/mover.h"
#include "engine/navigation/obstacles.h"
#include "engine/navigation/walker.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

/// The polygons that one step's searches may look at. When the bell sends everyone off, they start over a few steps.
constexpr int kSearchBudget = 1500;
constexpr size_t kStepsBetweenGlances = 3;
// Limits both who is noticed at all and how far ahead an encounter can begin to matter.
constexpr float kFarthestGlance = 3;
constexpr float kLookAheadSeconds = 1.2f;
constexpr float kSameFloor = 1;
// Half the width of the band over which someone to the side stops being in the way.
constexpr float kElbowRoom = 0.12f;
/// Two who meet head on both keep right, unless they are already this far to each other's other side.
constexpr float kKeepRightBias = 0.03f;
constexpr float kSeparation = 2.5f;
constexpr float kMostLean = 1.3f;
constexpr float kQueuePace = 0.55f;

}  // namespace

Crowd::Crowd(NavMesh& mesh, Physics& physics) : mesh_(mesh), physics_(physics) {}

Crowd::~Crowd() = default;

void Crowd::Add(Mover& mover) {
    walkers_.push_back(std::make_unique<Walker>(mover, mesh_, physics_));
}

void Crowd::Remove(const Mover& mover) {
    std::erase_if(walkers_, [&](const auto& walker) { return &walker->Owner() == &mover; });
}

void Crowd::Add(const NavObstacle& obstacle) {
    // Only the address is kept, so an obstacle must be removed before it is destroyed.
    obstacles_.push_back(&obstacle);
}

void Crowd::Remove(const NavObstacle& obstacle) {
    std::erase(obstacles_, &obstacle);
}

void Crowd::Survey() {
    present_.clear();
    for (const auto& walker : walkers_) {
        const Mover& mover = walker->Owner();
        const Node& node = mover.GetNode();
        // Leaving out movers without a radius is what keeps others from stepping round them.
        if (mover.Radius > 0)
            present_.push_back({node.Position(), mover.Radius, mover.Velocity(), &node, mover.Serial()});
    }
    for (const NavObstacle* obstacle : obstacles_) {
        const Node& node = obstacle->GetNode();
        present_.push_back({node.Position(), obstacle->Radius, kZero, &node, obstacle->Serial()});
    }
}

void Crowd::GiveWay(Walker& walker) const {
    const Mover& mover = walker.Owner();
    const Node* self = &mover.GetNode();
    const Vec3 here = self->Position();
    const Vec3 heading = walker.Heading();
    const Vec3 right = glm::cross(kUp, heading);
    const Vec3 goal = mover.Target->Position();
    float lean = 0;
    float pace = 1;
    for (const Presence& other : present_) {
        const Vec3 offset = other.Position - here;
        if (SquaredLength(offset) > kFarthestGlance * kFarthestGlance) continue;
        const float room = mover.Radius + other.Radius;
        // Whoever stands on the goal cannot be walked round.
        if (other.Owner == self || std::abs(offset.y) > kSameFloor || Distance(other.Position, goal) < room) continue;

        const float ahead = glm::dot(offset, heading);
        const float aside = glm::dot(offset, right);
        const float along = glm::dot(other.Velocity, heading);
        const float distance = Length(Flat(offset));
        // How fast the gap shrinks: at speed 1, someone ahead walking the same way at 1 gives 0,
        // and someone coming at 1 gives 2.
        const float closing = mover.Speed - along;
        // With someone dead ahead who isn't moving the same way, aside is 0, which is below the
        // bias, so the lean goes along right. Both of two who meet do the same and pass.
        const float away = aside > (along > 0 ? 0 : kKeepRightBias) ? -1 : 1;
        if (ahead > 0 && closing > 0.1f * mover.Speed) {
            // With a room of 0.5 and a closing speed of 2, the horizon is 0.5 + 2 * 1.2 = 2.9;
            // someone 1.45 ahead then counts by half.
            const float horizon = std::min(room + closing * kLookAheadSeconds, kFarthestGlance);
            // For that room, this is 1 up to 0.38 aside, a half at 0.5 and 0 from 0.62 on, so the
            // lean fades instead of switching off.
            const float in_the_way = Clamp01((room + kElbowRoom - std::abs(aside)) / (2 * kElbowRoom));
            lean += away * in_the_way * Clamp01(1 - ahead / horizon);
        }
        if (distance >= room) continue;
        // The two overlap here, so the push grows as they get closer: at half the room it adds 2.5
        // * 0.5 = 1.25. The check above also rules out a room of 0.
        lean += away * kSeparation * (1 - distance / room);
        // Of two who walk in each other's footsteps, the one behind drops back.
        const bool behind = ahead > 0 || (ahead == 0 && other.Serial < mover.Serial());
        // Someone who stands or comes the other way never slows the mover; queuing needs a leader
        // going along at over half its speed.
        if (behind && along > 0.5f * mover.Speed) pace = kQueuePace;
    }
    walker.GiveWay(Clamp(lean, -kMostLean, kMostLean), pace);
}

void Crowd::Step(float seconds) {
    // The snapshot and all the leans are made before anyone moves, so they don't depend on the
    // order of the walkers.
    if (steps_++ % kStepsBetweenGlances == 0) {
        Survey();
        for (const auto& walker : walkers_) {
            if (walker->IsUnderWay() && walker->Owner().Radius > 0) GiveWay(*walker);
        }
    }
    int budget = kSearchBudget;
    // A copy, because first_in_line_ may change while the loop still counts from the old start.
    const size_t first = first_in_line_;
    for (size_t turn = 0; turn < walkers_.size(); ++turn) {
        const size_t index = (first + turn) % walkers_.size();
        const bool could_search = budget > 0;
        walkers_[index]->Step(seconds, budget);
        // The walker that uses up the budget sends the line on to the one after it: if index 2 of
        // 5 does, the next step goes 3, 4, 0, 1, 2. Those left without budget are still stepped.
        // The modulo above wraps an index that runs past the end.
        if (could_search && budget <= 0) first_in_line_ = index + 1;
    }
}

}  // namespace zv
