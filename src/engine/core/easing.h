#pragma once

// The ways in which behaviours move a value, frame by frame.

#include <type_traits>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/time.h"

namespace zv {

inline constexpr float kDefaultEaseRate = 10;

/// `value` after gliding the fraction rate x frame time of its remaining way to `target`.
template <class T>
[[nodiscard]] T Eased(const T& value, const std::type_identity_t<T>& target, float rate = kDefaultEaseRate) {
    return Lerp(value, target, rate * Time::Delta());
}
/// The same by real time, for screens that run while the game is stopped.
template <class T>
[[nodiscard]] T EasedUnscaled(const T& value, const std::type_identity_t<T>& target, float rate = kDefaultEaseRate) {
    return Lerp(value, target, rate * Time::UnscaledDelta());
}
template <class T>
void Ease(T& value, const std::type_identity_t<T>& target, float rate = kDefaultEaseRate) {
    value = Eased(value, target, rate);
}

/// Steps by at most `speed` a second, lands exactly, and tells whether it is there.
template <class T>
bool Approach(T& value, const std::type_identity_t<T>& target, float speed = 1) {
    value = MoveTowards(value, target, speed * Time::Delta());
    return value == target;
}
template <class T>
bool ApproachUnscaled(T& value, const std::type_identity_t<T>& target, float speed = 1) {
    value = MoveTowards(value, target, speed * Time::UnscaledDelta());
    return value == target;
}

/// Adds the frame time to `timer`, and tells whether that is now above `seconds`.
inline bool TimerPassed(float& timer, float seconds) {
    timer += Time::Delta();
    return timer > seconds;
}
/// The same, but true once `timer` is at `seconds` or above.
inline bool TimerReached(float& timer, float seconds) {
    timer += Time::Delta();
    return timer >= seconds;
}

/// A menu cursor that has left first..last comes in again at the other end.
inline int WrapCursor(int cursor, int first, int last) {
    return cursor < first ? last : cursor > last ? first : cursor;
}

}  // namespace zv
