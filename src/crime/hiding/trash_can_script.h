#pragma once

#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

/// A bin that hides one weapon or one suspicious thing.
class TrashCanScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    WIRED(PromptScript, Prompt);
    WIRED(Node, TrashPosition);
    Ref<Node> Item;
    bool Occupied = false, Weapon = false;

    void Start() override { UpdatePrompt(); }
    void Update() override;
    void UpdatePrompt();

private:
    void Insert();
};

}  // namespace zv
