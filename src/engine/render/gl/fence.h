#pragma once

#include <GLES3/gl3.h>

namespace zv {

/// A mark in the device's work, so that the processor waits for pixels only where something needs them finished.
/// It must go before the device does.
class Fence {
public:
    Fence() = default;
    Fence(const Fence&) = delete;
    Fence& operator=(const Fence&) = delete;
    ~Fence();

    /// Marks all the work asked for so far, and sets the device going on it.
    void Set();
    /// Whether work is marked that nobody has waited for yet.
    bool IsSet() const { return sync_ != nullptr; }
    /// Returns once the marked work is done, at once if none is marked; the mark is then cleared.
    void Wait();

private:
    GLsync sync_ = nullptr;
};

}  // namespace zv
