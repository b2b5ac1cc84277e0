#pragma once

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// What a banner letter starts with, and goes back to.
struct GrowShrinkState {
    float FallSpeed = 0;
    float Threshold = 1;
    float Slowdown = 0.5f;
    float Strength = 1;
    float Target = 1;
    float Scale = 0;
    float Speed = 5;
    float Timer = 0;
    bool Shrink = false;
};

/// A banner letter on a damped spring: it pops in, wobbles to its size, and then drops away.
class GrowShrinkScript : public Behaviour, public GrowShrinkState {
public:
    Vec3 OriginalPosition{0};

    void Start() override;
    void Update() override;

    /// Back where it began, at no size, and hidden.
    void Return();

private:
    void Spring(float delta);
};

}  // namespace zv
