/*
 * Advances a 64-bit state and mixes it into 32 bits for each draw. All other results come from
 * Next, so one draw more or less shifts every later value.
 */
#include "engine/core/random.h"

namespace zv {

uint32_t RandomSource::Next() {
    uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return static_cast<uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

float RandomSource::Value() {
    // 24 bits fit a float exactly, so the result can't round up to 1.
    return static_cast<float>(Next() >> 8) * 0x1p-24f;
}

int RandomSource::Range(int low, int high) {
    // An empty range uses up no draw.
    if (high <= low) return low;
    const auto span = static_cast<uint64_t>(int64_t{high} - low);
    return static_cast<int>(low + static_cast<int64_t>(Next() * span >> 32));
}

float RandomSource::Range(float low, float high) {
    return low + (high - low) * Value();
}

Vec3 RandomSource::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Points in the cube's corners are drawn again, so the number of draws varies.
        if (SquaredLength(point) <= 1) return point;
    }
}

}  // namespace zv
