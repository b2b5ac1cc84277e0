#pragma once

#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// A mask that she can put on.
class MaskScript : public Behaviour {
public:
    Ref<Projector> Blood;
};

}  // namespace zv
