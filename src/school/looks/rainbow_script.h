#pragma once

#include "engine/scene/behaviour.h"

namespace zv {

class Renderer;

/// Takes a renderer's colour round the rainbow.
class RainbowScript : public Behaviour {
public:
    WIRED(Renderer, MyRenderer);
    float CyclesPerSecond = 0.25f;
    float Percent = 0;

    void Start() override;
    void Update() override;
};

}  // namespace zv
