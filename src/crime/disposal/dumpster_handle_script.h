#pragma once

#include "engine/scene/behaviour.h"

namespace zv {

/// The handle by which she moves the dumpster.
class DumpsterHandleScript : public Behaviour {
public:
    float Direction = 0;
};

}  // namespace zv
