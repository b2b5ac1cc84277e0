#pragma once

#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

/// Burns what is thrown into it.
class IncineratorScript : public Behaviour {
public:
    /// Where dumped things are let fall.
    Ref<Node> DumpPoint;
    Ref<PromptScript> Prompt;
    bool Ready = false, Open = false;
    /// The bodies inside, and their student ids.
    int Corpses = 0;
    Array<int> CorpseList;
    float Timer = 0;
    int MurderWeapons = 0, BloodyClothing = 0, BodyParts = 0;
};

}  // namespace zv
