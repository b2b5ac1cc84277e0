#pragma once

namespace zv {

/// The row of a grid filled `per_row` at a time that the `index`-th place falls in: a whole number on purpose.
inline constexpr int RowOf(int index, int per_row) {
    return index / per_row;
}

}  // namespace zv
