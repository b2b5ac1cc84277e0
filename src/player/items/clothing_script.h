#pragma once

#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

/// A spare uniform, which she can change into once while she is bloody.
class ClothingScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    WIRED(PromptScript, Prompt);
    /// The template of what she leaves behind.
    WIRED(Node, FoldedUniform);
    bool CanPickUp = false;

    void Update() override;
};

}  // namespace zv
