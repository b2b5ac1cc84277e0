#pragma once

#include <string>

#include "engine/physics/fwd.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

/// A place in which she herself can hide.
class HidingSpotScript : public Behaviour {
public:
    WIRED(PromptBarScript, PromptBar);
    WIRED(PromptScript, Prompt);
    /// It stops eyes, and her too unless she is hiding.
    WIRED(Collider, Cover);
    WIRED(Node, Exit);
    WIRED(Node, Spot);
    std::string AnimName;

    void Update() override;

private:
    bool in_use_ = false;
};

}  // namespace zv
