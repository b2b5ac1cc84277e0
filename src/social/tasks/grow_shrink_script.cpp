/*
 * Scales a banner letter up from nothing around its target size, then lets it fall until `Return`
 * resets it for another showing.
 */
#include "social/tasks/grow_shrink_script.h"

#include "engine/scripting.h"

namespace zv {
namespace {

constexpr float kFallsAfter = 3.33333f;
constexpr float kFallAcceleration = 10;

}  // namespace

void GrowShrinkScript::Start() {
    OriginalPosition = GetNode().LocalPosition();
    GetNode().SetLocalScale(0);
}

// `Strength` is the speed of scaling, kept within plus or minus `Threshold`. Each crossing of
// `Target` multiplies that limit by `Slowdown`, giving 1, 0.5, 0.25, so the swings shrink.
void GrowShrinkScript::Spring(float delta) {
    Scale += delta * Strength * Speed;
    if (Shrink) {
        Strength = std::max(Strength - delta * Speed, -Threshold);
        if (Scale < Target) {
            Shrink = false;
            Threshold *= Slowdown;
        }
    } else {
        Strength = std::min(Strength + delta * Speed, Threshold);
        if (Scale > Target) {
            Shrink = true;
            Threshold *= Slowdown;
        }
    }
}

void GrowShrinkScript::Update() {
    const float delta = Time::Delta();
    Timer += delta;
    Spring(delta);
    if (Timer > kFallsAfter) {
        FallSpeed += kFallAcceleration * delta;
        GetNode().SetLocalY(GetNode().LocalPosition().y - FallSpeed * FallSpeed);
    }
    GetNode().SetLocalScale(Scale);
}

void GrowShrinkScript::Return() {
    GetNode().SetLocalPosition(OriginalPosition);
    GetNode().SetLocalScale(0);
    // Assigns only the base part, so `OriginalPosition` survives.
    static_cast<GrowShrinkState&>(*this) = {};
    GetNode().SetActive(false);
}

}  // namespace zv
