#pragma once

#include "engine/scene/behaviour.h"
#include "modes/mission/fwd.h"
#include "player/fwd.h"

namespace zv {

/// The safe whose documents a mission may ask for, and the key to it that lies elsewhere in the school.
class SafeScript : public Behaviour {
public:
    WIRED(MissionModeScript, MissionMode);
    WIRED(PromptScript, ContentsPrompt);
    WIRED(PromptScript, SafePrompt);
    WIRED(PromptScript, KeyPrompt);
    WIRED(InventoryScript, Inventory);
    WIRED(Node, Door);
    WIRED(Node, Key);
    /// The door's yaw, from its opened angle down to shut.
    float Rotation = 0;
    bool Open = false;

    void Start() override;
    void Update() override;
};

}  // namespace zv
