#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "school/fwd.h"

namespace zv {

/// The old tree, which whispers a hint once she has the ring.
class MythTreeScript : public Behaviour {
public:
    WIRED(Label, EventSubtitle);
    WIRED(JukeboxScript, Jukebox);
    WIRED(Node, Zelvire);
    bool Spoken = false;

    void Start() override;
    void Update() override;
};

}  // namespace zv
