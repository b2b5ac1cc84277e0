#pragma once

#include "engine/scene/behaviour.h"

namespace zv {

/// The courtyard's fountain.
class FountainScript : public Behaviour {
public:
    bool Drowning = false;
};

}  // namespace zv
