#pragma once

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// Shakes a node for `shake` seconds, counted in frames.
class CameraShake : public Behaviour {
public:
    /// Its own node, unless set.
    Ref<Node> camTransform;
    float shake = 0, shakeAmount = 0.7f, decreaseFactor = 1;
    Vec3 originalPos{0};

    void OnEnable() override;
    void Update() override;
};

}  // namespace zv
