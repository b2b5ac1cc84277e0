#pragma once

#include "crime/fwd.h"
#include "engine/audio/fwd.h"
#include "engine/physics/fwd.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

/// The dumpster's lid, and the garbage under which a body vanishes for good.
class DumpsterLidScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    WIRED(Node, GarbageDebris);
    WIRED(Node, Hinge);
    WIRED(Node, FallChecker);
    /// A opens and closes; Y throws garbage in.
    WIRED(PromptScript, Prompt);
    WIRED(AudioSource, MyAudio);
    Ref<Node> Corpse;
    /// The world z at which it stands under the roof's meeting place.
    float DisposalSpot = 0;
    float Rotation = 0;
    bool Fill = false, Open = false;

    void Start() override;
    void Update() override;
    bool IsUnderDisposalSpot() const;

private:
    void Cover();
};

/// The volume over the dumpster that steers a falling body into it.
class FallCheckerScript : public Behaviour {
public:
    WIRED(DumpsterLidScript, Dumpster);
    WIRED(Collider, MyCollider);
    Ref<RagdollScript> Ragdoll;

    void OnTriggerEnter(Collider& other) override;
    void Update() override;
};

}  // namespace zv
