#pragma once

#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

/// The rival's phone, which lies in the communal locker while she bathes. Taking it is the snooping scheme's first
/// step.
class RivalPhoneScript : public Behaviour {
public:
    WIRED(Renderer, MyRenderer);
    WIRED(PromptScript, Prompt);
    /// A snooping photograph was taken with it.
    bool SnoopPhotos = false;
    bool Stolen = false;

    void Update() override;
};

/// Where she puts the rival's phone back, for the rival to find it in the morning.
class StolenPhoneSpotScript : public Behaviour {
public:
    WIRED(PromptScript, Prompt);
    WIRED(Node, RivalPhone);

    void Update() override;
};

}  // namespace zv
