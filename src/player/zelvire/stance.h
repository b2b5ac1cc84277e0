/*
 * Remembers the current stance and the one before it; setting the same stance twice makes both
 * equal.
 */
#pragma once

namespace zv {

enum class StanceType { Standing, Crouching, Crawling };

class Stance {
public:
    StanceType Current() const { return current_; }
    StanceType Previous() const { return previous_; }
    void SetCurrent(StanceType stance) {
        previous_ = current_;
        current_ = stance;
    }

private:
    StanceType current_{};
    StanceType previous_{};
};

}  // namespace zv
