/*
 * Turns compass directions by quarters, modulo four, which needs the enumerators numbered
 * clockwise from 0.
 */
#pragma once

namespace zv {

enum class Direction : int { North = 0, East = 1, South = 2, West = 3 };

/// Turns about a compass direction.
struct CardinalDirection {
    static constexpr int kCount = 4;

    static constexpr Direction Reversed(Direction d) { return Turned(d, 2); }
    // Three quarters right, as a negative remainder would stay negative: North gives 3, West.
    static constexpr Direction LeftPerp(Direction d) { return Turned(d, 3); }
    static constexpr Direction RightPerp(Direction d) { return Turned(d, 1); }

private:
    static constexpr Direction Turned(Direction d, int quarters) {
        return static_cast<Direction>((static_cast<int>(d) + quarters) % kCount);
    }
};

}  // namespace zv
