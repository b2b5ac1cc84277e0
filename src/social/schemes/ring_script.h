#pragma once

#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

/// The ring that a girl takes off at lunch; taking it is the ring scheme's first step.
class RingScript : public Behaviour {
public:
    WIRED(PromptScript, Prompt);

    void Update() override;
};

/// A pack of cigarettes from the broker, to be found in the rival's bag.
class CigsScript : public Behaviour {
public:
    WIRED(PromptScript, Prompt);

    void Update() override;
};

}  // namespace zv
