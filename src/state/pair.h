#pragma once

namespace zv {

/// Two values used as one id. It has no equality, so a set holds every pair that it is given.
template <class T, class U>
struct SerializablePair {
    T First{};
    U Second{};
};

using IntAndIntPair = SerializablePair<int, int>;

}  // namespace zv
