#pragma once

#include "engine/scene/behaviour.h"

namespace zv {

/// The schemes shop of the phone, and the tracked scheme's step on the game screen.
class SchemesScript : public Behaviour {
public:
    /// Redraw the list, the selected scheme's description and the diary-shot count.
    void UpdateSchemeList();
    void UpdateSchemeDaro();
    void UpdateShotCount();
    /// Redraws the tracked scheme's step; called right after any stage changes.
    void UpdateInstructions();
};

}  // namespace zv
