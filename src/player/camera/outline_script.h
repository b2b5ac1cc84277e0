#pragma once

#include "engine/core/color.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// Keeps an outline around its object.
class OutlineScript : public Behaviour {
public:
    Color color;
};

}  // namespace zv
