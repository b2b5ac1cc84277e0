#pragma once

#include "engine/audio/fwd.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

/// The instrument case in which a sleeping victim waits for the night.
class TranqCaseScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    WIRED(PromptScript, Prompt);
    WIRED(DoorScript, Door);
    WIRED(Node, Hinge);
    WIRED(AudioSource, MyAudio);
    bool Occupied = false, Open = false;
    int VictimID = 0;

    void Start() override;
    void Update() override;

private:
    bool IsSleeperAtHand() const;
    void TakeVictim();

    /// The victim's figure, until the lid has shut on it.
    Ref<Node> figure_;
    float angle_ = 0;
};

}  // namespace zv
