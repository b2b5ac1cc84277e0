#pragma once

#include "engine/scene/behaviour.h"
#include "modes/mission/fwd.h"
#include "player/fwd.h"

namespace zv {

/// Sweeps a corridor and ends the mission when it sees her up to no good, or a body. It sits on the camera's
/// volume, whose parent is the head that turns.
class SecurityCameraScript : public Behaviour {
public:
    WIRED(MissionModeScript, MissionMode);
    WIRED(ZelvireScript, Zelvire);
    /// Degrees from straight ahead.
    float Rotation = 0;
    int Direction = 1;

    void Update() override;
    void OnTriggerStay(Collider& other) override;

    /// What it can't overlook in her.
    static bool IsSuspicious(const ZelvireScript& zelvire);
};

}  // namespace zv
