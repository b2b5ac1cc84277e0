#pragma once

#include "engine/scene/behaviour.h"

namespace zv {

/// The staged shots of the main camera.
class ShoulderCameraScript : public Behaviour {
public:
    Ref<Node> Teacher;
    bool Scolding = false;
    bool LookDown = false;
};

}  // namespace zv
