#pragma once

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// Moves one property of its node between two values in real time, starting whenever it is enabled.
/// `node.Add<Tween>(Tween::Scale, kOne, kOne * 1.1f, 0.6f, Tween::PingPong)`
class Tween : public Behaviour {
public:
    /// All are local. Alpha is that of the node's widget, and takes x.
    enum Property { Position, Rotation, Scale, Alpha };
    /// Once and PingPong ease in and out; Loop runs evenly.
    enum Style { Once, Loop, PingPong };

    Tween(Property property, const Vec3& from, const Vec3& to, float seconds, Style style = Once, float delay = 0)
        : From(from), To(to), Seconds(seconds), Delay(delay), property_(property), style_(style) {}

    Vec3 From;
    Vec3 To;
    float Seconds;
    /// A negative delay starts it part of the way through.
    float Delay;

    /// Starts over.
    void Play();
    bool IsFinished() const { return style_ == Once && elapsed_ >= Delay + Seconds; }

    void OnEnable() override { Play(); }
    void Update() override;

private:
    void Apply();

    Property property_;
    Style style_;
    float elapsed_ = 0;
};

}  // namespace zv
