#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace zv {

/// A seeded sequence that is the same on every platform. Make one for scenery and anything else that must not
/// disturb the game's own sequence.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed) : state_(seed) {}

    uint32_t Next();
    /// 0..1, the upper end excluded.
    float Value();
    /// The upper end is excluded; an empty range gives `low`.
    int Range(int low, int high);
    float Range(float low, float high);
    bool Chance(float probability) { return Value() < probability; }
    Vec3 InsideUnitSphere();
    template <class List>
    auto& Pick(List& list) {
        return list[Range(0, static_cast<int>(std::end(list) - std::begin(list)))];
    }

private:
    uint64_t state_;
};

/// The one sequence that the game's logic draws from.
class Random {
public:
    static void Seed(uint64_t seed) { source_ = RandomSource(seed); }
    static float Value() { return source_.Value(); }
    static int Range(int low, int high) { return source_.Range(low, high); }
    static float Range(float low, float high) { return source_.Range(low, high); }
    static Vec3 InsideUnitSphere() { return source_.InsideUnitSphere(); }
    template <class List>
    static auto& Pick(List& list) {
        return source_.Pick(list);
    }

private:
    static inline RandomSource source_{1};
};

}  // namespace zv
