#pragma once

#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// A mark that pops up, faces the camera, and shrinks away as its `Timer` runs out.
class ExclamationScript : public Behaviour {
public:
    WIRED(Renderer, Graphic);
    float Alpha = 0;
    /// Seconds left; whoever places the mark sets it.
    float Timer = 0;

    void OnCreate() override;
    void Update() override;
};

}  // namespace zv
