#pragma once

#include <array>

#include "clips/script.h"

namespace zv::clips {

/// One instant of a script: the keys around it, and the numbers between them.
struct Moment {
    std::array<const Key*, 4> Keys{};  ///< Two before and two after.
    std::array<float, 4> Times{};
    float Progress = 0.0f;  ///< From `Keys[1]` to `Keys[2]`, evenly in time.
    Dials Numbers;          ///< With `Added` in them.
    Dials Added;            ///< By waves, breathing and the gait.
    /// Degrees by which the gait swings each arm forward.
    std::array<float, 2> Swing{};

    const Key& Before() const { return *Keys[1]; }
    const Key& After() const { return *Keys[2]; }
    /// `Progress`, eased.
    float Eased() const;

    /// Interpolates what `value(key)` gives for the keys: through them without a stop while the motion keeps its
    /// direction, easing into and out of holds and turns, and never overshooting.
    template <class Getter>
    Vec3 Between(Getter value) const {
        return Interpolate({value(*Keys[0]), value(*Keys[1]), value(*Keys[2]), value(*Keys[3])});
    }

private:
    Vec3 Interpolate(const std::array<Vec3, 4>& values) const;
};

Moment MomentAt(const Script& script, float time);

}  // namespace zv::clips
