#pragma once

#include "engine/scene/behaviour.h"

namespace zv {

/// Keeps the ears at the protagonist but turned as the view is, so that left and right match the picture.
class AudioListenerScript : public Behaviour {
public:
    WIRED(Node, Target);

    void Update() override;
};

}  // namespace zv
