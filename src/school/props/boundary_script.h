#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"

namespace zv {

/// Makes a picture of noise crawl like an untuned television.
class StaticNoiseScript : public Behaviour {
public:
    WIRED(Picture, Noise);

    void Update() override;
};

/// Drowns the screen in static as she walks away down the street.
class BoundaryScript : public Behaviour {
public:
    WIRED(StaticNoiseScript, AnimatedGif);
    WIRED(Node, Zelvire);
    WIRED(Picture, Static);
    WIRED(Label, Label);
    float Intensity = 0;

    void Update() override;

private:
    void Show(float strength);
};

}  // namespace zv
