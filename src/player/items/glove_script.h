#pragma once

#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// Gloves that she can put on.
class GloveScript : public Behaviour {
public:
    Ref<Projector> Blood;
};

}  // namespace zv
