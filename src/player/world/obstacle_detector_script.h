#pragma once

#include "engine/scene/behaviour.h"

namespace zv {

/// Marks where the container that she carries will be put down. Its node is active only while she carries one.
class ObstacleDetectorScript : public Behaviour {
public:
    /// The crosses over the container's slot, in the two layouts of the weapon menu.
    Ref<Node> ControllerX, KeyboardX;
    int Obstacles = 0;

    void OnCreate() override;
};

}  // namespace zv
