#pragma once

#include "engine/scene/behaviour.h"

namespace zv {

/// Burns what is thrown into it.
class IncineratorScript : public Behaviour {
public:
    float Timer = 0;
};

}  // namespace zv
