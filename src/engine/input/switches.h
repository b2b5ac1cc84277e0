#pragma once

#include <bitset>

#include "engine/core/time.h"

namespace zv {

/// A set of keys or buttons. However briefly one was down, a frame sees it, and so does the next step.
template <class Name, size_t Count>
class Switches {
public:
    void Set(Name name, bool down) {
        const auto index = static_cast<size_t>(name);
        if (index >= Count) return;
        if (down && !down_[index]) struck_[index] = true;
        down_[index] = down;
    }
    void ReleaseAll() { down_.reset(); }

    void BeginFrame() {
        const Bits held = down_ | struck_;
        frame_ = {held, struck_, frame_.Held & ~held};
        struck_.reset();
        // While time stands still, what a menu was told must not wait for the next step.
        if (Time::Scale() == 0 || stepped_) step_ = {};
        stepped_ = false;
        step_ = {step_.Held | held, step_.Pressed | frame_.Pressed, step_.Released | frame_.Released};
    }
    void EndStep() {
        step_ = {frame_.Held, {}, {}};
        stepped_ = true;
    }

    bool Held(Name name) const { return Now().Held[static_cast<size_t>(name)]; }
    bool Pressed(Name name) const { return Now().Pressed[static_cast<size_t>(name)]; }
    bool Released(Name name) const { return Now().Released[static_cast<size_t>(name)]; }
    bool AnyHeld() const { return Now().Held.any(); }
    bool AnyPressed() const { return Now().Pressed.any(); }

private:
    using Bits = std::bitset<Count>;
    struct View {
        Bits Held, Pressed, Released;
    };

    const View& Now() const { return Time::InStep() ? step_ : frame_; }

    Bits down_;
    Bits struck_;
    View frame_;
    View step_;
    bool stepped_ = false;
};

}  // namespace zv
