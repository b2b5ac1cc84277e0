#pragma once

#include <cstdint>

namespace zv {

/// The posing work done since the program started, so that tests and benchmarks can tell what a frame cost in counts
/// that the machine's load cannot change.
struct PoseWork {
    /// Poses written into a figure's nodes.
    uint64_t Posings = 0;
    /// Nodes that an invalidation marked stale one by one, rather than by a count on their figure's clock.
    uint64_t Invalidations = 0;
    /// Nodes that an invalidation looked at, those found stale already among them: each is a read of a node that
    /// may be far from the others in memory.
    uint64_t Visits = 0;

    PoseWork& operator+=(const PoseWork& other) {
        Posings += other.Posings;
        Invalidations += other.Invalidations;
        Visits += other.Visits;
        return *this;
    }
    /// What was done since `before`.
    PoseWork operator-(const PoseWork& before) const {
        return {Posings - before.Posings, Invalidations - before.Invalidations, Visits - before.Visits};
    }
};

PoseWork& PoseWorkDone();

}  // namespace zv
