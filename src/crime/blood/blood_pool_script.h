#pragma once

#include <algorithm>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// How far above its floor a pool or a print lies.
inline constexpr float kDecalLift = 0.012f;
/// A pool starts this small, and is gone when it has been wiped smaller.
inline constexpr float kLeastPoolSize = 0.1f;

inline constexpr float kStoreyHeight = 4;

/// 0 for the ground floor, to 3 for the roof.
inline int StoreyUnder(float y) {
    return std::clamp(static_cast<int>(y / kStoreyHeight), 0, 3);
}

/// A pool on the floor. It lies in its node's x and y.
class BloodPoolScript : public Behaviour {
public:
    float TargetSize = 1;
    /// Or else it is water or gasoline.
    bool Blood = true;
    bool Grow = false;

    /// Takes this much off its scale, and removes it when next to nothing is left.
    void Shrink(const Vec3& amount);

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

/// A copy of the pool template, lying flat at any angle.
BloodPoolScript& LayPool(const Node& pool, const Vec3& position, const Ref<Node>& parent);
bool IsBloodPool(const Collider& collider);

}  // namespace zv
