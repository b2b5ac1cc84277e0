#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace zv {

/// Holds the school's hidden "Daz-idoz" figure, whom the editor and the finale bring out; it has no work of its own.
class HappyScript : public Behaviour {
public:
    /// The figure, inactive until brought out; it carries its own tune.
    WIRED(Node, Diz);
    float Speed = 0;
};

}  // namespace zv
