#pragma once

#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"

namespace zv {

/// The inset that shows her, for a few seconds, through the eyes of somebody who has seen her kill.
class WitnessCameraScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    WIRED(Camera, MyCamera);
    /// The frame around the inset, the name on it, and the camera of the canvas they are on.
    WIRED(Sprite, Border);
    WIRED(Label, NameLabel);
    WIRED(Camera, UICamera);
    Ref<Node> WitnessPOV;
    float WitnessTimer = 0;
    bool Show = false;

    void Start() override;
    void Update() override;

    void LookThrough(Node& point_of_view, std::string_view name);

private:
    void FitBorder();
};

}  // namespace zv
