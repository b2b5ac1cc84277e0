#pragma once

#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

/// The sliding door of the infirmary's cabinet. To be seen working it counts as theft.
class CabinetDoorScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    WIRED(PromptScript, Prompt);
    bool Locked = false;
    bool Open = false;

    void Update() override;

    /// Sets `Locked`, and the label to match.
    void SetLocked(bool locked);
};

}  // namespace zv
