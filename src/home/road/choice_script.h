#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/input/fwd.h"

namespace zv {

/// Lets the player pick the normal or the love-sick mode before the title.
class ChoiceScript : public Behaviour {
public:
    enum Stage { kFadingIn, kChoosing, kLeaving };

    WIRED(InputManagerScript, InputManager);
    WIRED(Node, Highlight);
    WIRED(Sprite, Darkness);
    /// 1 is the love-sick mode.
    int Selected = 0;
    Stage Phase = kFadingIn;

    void Start() override;
    void Update() override;
};

}  // namespace zv
