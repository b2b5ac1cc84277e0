#pragma once

#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

/// The locked display case of the katana, and its key.
class KatanaCaseScript : public Behaviour {
public:
    WIRED(PromptScript, CasePrompt);
    WIRED(PromptScript, KeyPrompt);
    /// The lid.
    WIRED(Node, Door);
    WIRED(Node, Key);
    float Rotation = 0;
    bool Open = false;

    void Start() override;
    void Update() override;
};

}  // namespace zv
