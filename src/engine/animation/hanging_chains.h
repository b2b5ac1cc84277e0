#pragma once

#include "engine/core/array.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace zv {

class Node;

/// Swings chains of bones that no clip moves, such as locks of hair, towards the ground as the bone they hang from
/// tips over: not at all while it leans by up to `FirstTilt`, fully once it is upside down. Each chain is named by
/// its first bone, and points the way of that bone's first child as it was on the first frame.
class HangingChains : public Behaviour {
public:
    static constexpr int kOrder = 100;

    Array<Ref<Node>> Chains;
    /// Degrees from upright.
    float FirstTilt = 90, FullTilt = 170;

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Rest {
        Quat Rotation;
        /// Along the chain, in the first bone's own axes.
        Vec3 Along;
    };
    Array<Rest> rest_;
};

}  // namespace zv
