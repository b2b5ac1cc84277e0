#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace zv {

/// Keeps the cheerful figure that the editor can bring out; it does nothing of its own.
class HappyScript : public Behaviour {
public:
    WIRED(Node, Diz);
};

}  // namespace zv
