#pragma once

#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

/// Shreds a body.
class WoodChipperScript : public Behaviour {
public:
    Ref<PromptScript> Prompt;
    /// Where she stands to throw one in.
    Ref<Node> DumpPoint;
    bool Occupied = false, Open = false;
    int VictimID = 0;
};

}  // namespace zv
