#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"

namespace zv {

/// Points at a student who is noticing her.
class DetectionMarkerScript : public Behaviour {
public:
    Ref<Node> Target;
    Ref<Widget> Tex;
};

}  // namespace zv
