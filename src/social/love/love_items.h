#pragma once

#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

/// The earpiece set that she needs to court; once taken it is hers for good.
class HeadsetScript : public Behaviour {
public:
    WIRED(PromptScript, Prompt);

    void Update() override;
};

/// Gives her one rose a day, for the suitor.
class RoseBushScript : public Behaviour {
public:
    WIRED(PromptScript, Prompt);

    void Update() override;
};

/// Where she can leave a present; its box shows there once left.
class LeaveGiftScript : public Behaviour {
public:
    WIRED(PromptScript, Prompt);
    WIRED(Node, Box);

    void Update() override;
};

}  // namespace zv
