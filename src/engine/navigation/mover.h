#pragma once

#include "engine/core/math.h"
#include "engine/navigation/fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace zv {

class Node;

/// Walks its node to a live target, right up to the very spot, facing the way it goes and stepping round others.
/// It carries on from wherever anything else puts the node.
class Mover : public Component {
public:
    Ref<Node> Target;
    /// While off, the mover keeps to the path it has.
    bool CanSearch = true;
    bool CanMove = true;
    float Speed = 1;
    /// The least time, in seconds, between two searches for a target that moves. A new target is sought at once.
    float RepathRate = 0.5f;
    /// How much room it takes in a crowd. With 0 it neither steps aside nor is stepped round.
    float Radius = 0.25f;
    /// How quickly it turns to face its way; 0 leaves the rotation alone.
    float TurnRate = 10;

    /// Switches searching and moving together.
    void SetOn(bool on) { CanSearch = CanMove = on; }

    /// How it moved in the last step.
    Vec3 Velocity() const { return velocity_; }
    /// True once it stands at the target, or as near as it can get.
    bool ReachedEnd() const { return reached_end_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Walker;

    Vec3 velocity_{0};
    bool reached_end_ = false;
};

}  // namespace zv
