#pragma once

#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

/// Drops a can for whoever asks.
class VendingMachineScript : public Behaviour {
public:
    WIRED(PromptScript, Prompt);
    WIRED(Node, CanSpawn);
    /// A template.
    WIRED(Node, Can);

    void Update() override;
};

}  // namespace zv
