#pragma once

#include "engine/scene/behaviour.h"

namespace zv {

/// Burns what is thrown into it.
class IncineratorScript : public Behaviour {
public:
    /// Where dumped things are let fall.
    Ref<Node> DumpPoint;
    float Timer = 0;
    int MurderWeapons = 0, BloodyClothing = 0, BodyParts = 0;
};

}  // namespace zv
