#pragma once

#include "engine/core/array.h"
#include "engine/physics/fwd.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "social/events/cooking_steps.h"
#include "social/fwd.h"

namespace zv {

/// The cooking club's refrigerator: once a day a member cooks octopus sausages at the counter and leaves a plate of
/// them to carry off. Not once the morning's cook has started.
class RefrigeratorScript : public Behaviour {
public:
    WIRED(CookingEventScript, CookingEvent);
    WIRED(ZelvireScript, Zelvire);
    WIRED(PromptScript, Prompt);
    WIRED(PickUpScript, PlatePickUp);
    WIRED(PromptScript, PlatePrompt);
    WIRED(Collider, PlateCollider);
    /// From 1, where she lays them out; she looks at the first.
    Array<Ref<Node>> Octodogs;
    WIRED(Node, Refrigerator);
    WIRED(Node, Octodog);
    WIRED(Node, Sausage);
    /// Where she stands to cook.
    WIRED(Node, CookingSpot);
    WIRED(Node, CookingClub);
    WIRED(Node, JarLid);
    WIRED(WeaponScript, Knife);
    WIRED(Node, Jar);
    bool Empty = false;
    int EventPhase = 0;
    float Rotation = 0;

    void Update() override;

private:
    void BeginCooking();
    void Finish();
    Cook Cooking() const;
    CookingSet Set();
};

}  // namespace zv
