#pragma once

#include "crime/fwd.h"
#include "engine/physics/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

inline constexpr int kShedKeyID = 1, kCabinetKeyID = 2;

/// The key at a student's belt. She can steal it while its carrier stands still, or take it from the dead.
class PickpocketScript : public Behaviour {
public:
    WIRED(StudentScript, Student);
    WIRED(PromptScript, Prompt);
    WIRED(Node, PickpocketPanel);
    WIRED(Sprite, TimeBar);
    WIRED(Node, PickpocketSpot);
    WIRED(Collider, MyCollider);
    WIRED(Rigidbody, MyRigidbody);
    Ref<PickpocketMinigameScript> PickpocketMinigame;
    float Timer = 0;
    int ID = kShedKeyID;

    void Start() override;
    void Update() override;

private:
    bool IsBeingPicked() const;
    void WatchCarrier();
    void Withdraw();
    void Begin();
    void DropKey();
    /// Ends a game under way on a carrier who has died: nothing is won, and nobody is left to catch her.
    void Abandon();
    void Succeed();
    void Punish();

    bool dropped_ = false;
};

}  // namespace zv
