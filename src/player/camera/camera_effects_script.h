#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"

namespace zv {

/// The screen effects of sanity and alarm.
class CameraEffectsScript : public Behaviour {
public:
    Ref<Widget> Streaks, MurderStreaks;
};

}  // namespace zv
