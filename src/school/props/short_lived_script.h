#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/node.h"

namespace zv {

/// Destroys its node a while after it appears.
class ShortLivedScript : public Behaviour {
public:
    float Seconds = 1;

    void Start() override { GetNode().Destroy(Seconds); }
};

}  // namespace zv
