#pragma once

#include "engine/core/diagnostics.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// Her phone's camera.
class ShutterScript : public Behaviour {
public:
    int TargetStudent = 0;

    void Snap() { Pending("ShutterScript::Snap"); }
};

}  // namespace zv
