#pragma once

#include <string>

#include "engine/core/diagnostics.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// A case that she can carry things in.
class ContainerScript : public Behaviour {
public:
    std::string SpriteName;

    void UpdatePrompts() { Pending("ContainerScript::UpdatePrompts"); }
    void Drop() { Pending("ContainerScript::Drop"); }
};

}  // namespace zv
