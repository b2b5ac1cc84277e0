#pragma once

namespace zv {

/// A whole number that wraps round within its bounds.
class RangeInt {
public:
    RangeInt(int value, int min, int max) : Value(value), min_(min), max_(max) {}
    RangeInt(int min, int max) : RangeInt(min, min, max) {}

    int Value;

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Next() const { return Value == max_ ? min_ : Value + 1; }
    int Previous() const { return Value == min_ ? max_ : Value - 1; }

private:
    int min_, max_;
};

}  // namespace zv
