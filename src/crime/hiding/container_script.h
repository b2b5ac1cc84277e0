#pragma once

#include "engine/core/diagnostics.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// A case that she can carry things in.
class ContainerScript : public Behaviour {
public:
    void UpdatePrompts() { Pending("ContainerScript::UpdatePrompts"); }
};

}  // namespace zv
