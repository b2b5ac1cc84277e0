#pragma once

#include "engine/audio/fwd.h"
#include "engine/navigation/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"

namespace zv {

/// The cleaning robot, which works by itself once it is put down.
class BloodCleanerScript : public Behaviour {
public:
    WIRED(Node, BloodParent);
    WIRED(PromptScript, Prompt);
    WIRED(PickUpScript, PickUp);
    WIRED(Mover, Pathfinding);
    /// Lit when it is full.
    WIRED(Node, Lens);
    /// The floor that it is making for.
    WIRED(Label, Label);
    WIRED(AudioSource, Hum);
    float Blood = 0;

    void Update() override;

private:
    void Clean(Node& stain);
};

}  // namespace zv
