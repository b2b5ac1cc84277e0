#pragma once

#include "engine/core/array.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// The window from which the information broker drops what was ordered: it swings open, lets the newest order fall
/// first, one a second, and shuts a little after the last.
class VuvoZoviWindowScript : public Behaviour {
public:
    static constexpr float kOpenAngle = -90;
    static constexpr float kSecondsApart = 1;
    static constexpr float kShutsAfter = 3;

    /// Where what falls appears.
    WIRED(Node, DropPoint);
    /// What can be dropped, by drop number from 1.
    Array<Ref<Node>> Drops;
    /// The drop numbers ordered, from slot 1 up; the one in slot `Orders` falls next.
    Array<int> ItemsToDrop;
    /// Ordered and not yet dropped.
    int Orders = 0;
    /// How far the window has swung about its upright axis.
    float Rotation = 0;
    float Timer = 0;
    bool Dropped = false;
    /// A delivery is running.
    bool Drop = false;
    /// Cleared once nothing is left to drop.
    bool Open = true;
    /// Set to start a delivery, as the scene's own check.
    bool Test = false;

    /// Starts a delivery, or starts a running one afresh; what is queued stays queued.
    void DropObject();
    /// Queues a drop and starts a delivery.
    void Order(int drop);

    void Update() override;
};

}  // namespace zv
