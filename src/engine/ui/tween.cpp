/*
 * Play rewinds the clock and Update advances it by unscaled time; both end in Apply, which turns
 * the elapsed time into a value and writes it to the node or its widget.
 */
#include "engine/ui/tween.h"

#include "engine/scene/node.h"
#include "engine/ui/widget.h"

namespace zv {

void Tween::Play() {
    elapsed_ = 0;
    Apply();
}

void Tween::Update() {
    if (IsFinished()) return;
    elapsed_ += Time::UnscaledDelta();
    Apply();
}

void Tween::Apply() {
    // A Delay of -0.5 with Seconds at 2 begins at 0.25 turns. Zero Seconds counts as one whole
    // turn, which avoids dividing by it.
    const float turns = Seconds > 0 ? std::max(elapsed_ - Delay, 0.0f) / Seconds : 1;
    const float factor =
        style_ == Loop ? Repeat(turns, 1) : SmoothStep(style_ == Once ? turns : zv::PingPong(turns, 1));
    // A finished tween takes exactly 1, so it rests on To however far the last frame overshot.
    const Vec3 value = Lerp(From, To, IsFinished() ? 1 : factor);
    switch (property_) {
        case Position:
            GetNode().SetLocalPosition(value);
            break;
        case Rotation:
            GetNode().SetLocalEulerAngles(value);
            break;
        case Scale:
            GetNode().SetLocalScale(value);
            break;
        case Alpha:
            GetNode().Get<Widget>()->SetAlpha(value.x);
            break;
    }
}

}  // namespace zv
