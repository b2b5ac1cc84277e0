#pragma once

#include "engine/scene/behaviour.h"
#include "player/input/fwd.h"
#include "player/prompts/fwd.h"

namespace zv {

/// Gives every menu its clicks: a press or tap sounds whenever the prompt bar offers it.
class MenuSounds : public Behaviour {
public:
    /// After the taps are read, and before a menu rewrites the bar.
    static constexpr int kOrder = -999;

    WIRED(PromptBarScript, PromptBar);
    WIRED(InputManagerScript, InputManager);

    void Update() override;
};

}  // namespace zv
