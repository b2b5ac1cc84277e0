#pragma once

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"

namespace zv {

/// Slides its renderer's texture diagonally.
class ScrollingTexture : public Behaviour {
public:
    float Offset = 0, Speed = 0;

    void Update() override;
};

/// Turns at so many degrees a second about each axis.
class SpinScript : public Behaviour {
public:
    float X = 0, Y = 0, Z = 0;
    float RotationX = 0, RotationY = 0, RotationZ = 0;

    void Update() override;
};

/// Whirls about its own up axis, on top of any animation.
class DrillScript : public Behaviour {
public:
    void LateUpdate() override;
};

/// Shakes a widget about its place.
class VibrateScript : public Behaviour {
public:
    Vec3 Origin{};

    void Start() override;
    void Update() override;
};

/// A bar that grows and starts over.
class BarScript : public Behaviour {
public:
    float Speed = 0;

    void Start() override;
    void Update() override;
};

/// Empties a sprite in ten seconds.
class CountdownScript : public Behaviour {
public:
    WIRED(Sprite, Sprite);

    void Update() override;
};

}  // namespace zv
