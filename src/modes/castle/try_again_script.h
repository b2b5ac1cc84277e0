#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/input/fwd.h"

namespace zv {

/// After her death: retry or go back to the title.
class ZelvaniaTryAgainScript : public Behaviour {
public:
    WIRED(InputManagerScript, InputManager);
    WIRED(Node, ButtonEffect);
    WIRED(Node, Highlight);
    WIRED(Sprite, Darkness);
    bool FadeOut = false;
    int Selected = 1;

    void Start() override;
    void Update() override;
    /// Open enough to be chosen from, and not yet fading to what was chosen.
    bool TakesInput() const;
};

}  // namespace zv
