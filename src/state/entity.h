/*
 * Gives characters a gender fixed at construction and a type that the subclass reports, and keeps
 * a witness's memory as seconds since each kind of sight. Refresh sets one count to zero, Tick
 * ages them together, and Remembers holds a count against the span.
 */
#pragma once

#include <array>
#include <limits>

#include "state/enums.h"

namespace zv {

enum class EntityType { Player, Student, Teacher };

/// What every kind of character has.
class Entity {
public:
    explicit Entity(GenderType gender) : gender_(gender) {}
    virtual ~Entity() = default;

    GenderType Gender() const { return gender_; }
    virtual EntityType GetEntityType() const = 0;

    zv::DeathType DeathType = zv::DeathType::None;

private:
    GenderType gender_;
};

enum class WitnessMemoryType { Blood, Corpse, Murder, Insanity, Weapon };

/// What a witness has seen, each thing forgotten after a span of seconds.
class WitnessMemory {
public:
    static constexpr float LongMemorySpan = 28800;
    static constexpr float MediumMemorySpan = 7200;
    static constexpr float ShortMemorySpan = 1800;
    static constexpr float VeryShortMemorySpan = 120;

    // Infinity stands for never seen: it is below no finite span, and ticking leaves it infinite.
    WitnessMemory() { seconds_since_.fill(std::numeric_limits<float>::infinity()); }

    // With the default span, a sight 1799 seconds old is remembered and one 1800 seconds old is
    // not.
    bool Remembers(WitnessMemoryType type) const { return seconds_since_.at(static_cast<int>(type)) < memory_span_; }
    void Refresh(WitnessMemoryType type) { seconds_since_.at(static_cast<int>(type)) = 0; }
    void Tick(float dt) {
        for (float& seconds : seconds_since_) seconds += dt;
    }

private:
    // Sized by the last member, so a kind added after `Weapon` must take its place here.
    std::array<float, static_cast<int>(WitnessMemoryType::Weapon) + 1> seconds_since_;
    float memory_span_ = ShortMemorySpan;
};

}  // namespace zv
