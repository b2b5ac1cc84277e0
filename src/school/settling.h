#pragma once

#include <cmath>

namespace zv {

/// An eased value never quite arrives. Once this holds, leave its node alone: moving it costs, however little it moves.
inline bool HasSettled(float value, float target) {
    return std::abs(value - target) < 1e-4f;
}

}  // namespace zv
