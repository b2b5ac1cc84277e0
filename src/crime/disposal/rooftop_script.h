#pragma once

#include "crime/fwd.h"
#include "engine/core/array.h"
#include "engine/physics/fwd.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

/// A stretch of the roof's edge over which she can throw a body.
class RooftopCorpseDisposalScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    WIRED(PromptScript, Prompt);
    WIRED(Collider, MyCollider);
    WIRED(Node, DropSpot);

    void Start() override;
    void Update() override;
};

/// Puts up the fence, once the school has had a fall.
class RooftopScript : public Behaviour {
public:
    Array<Ref<Node>> DumpPoints;
    WIRED(Node, Railing);
    WIRED(Node, Fence);

    void Start() override;
};

/// Counts as one more body in the incinerator after a while, and is gone.
class DumpScript : public Behaviour {
public:
    WIRED(IncineratorScript, Incinerator);
    float Timer = 0;

    void Update() override;
};

}  // namespace zv
