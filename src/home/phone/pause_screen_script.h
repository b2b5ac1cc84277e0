#pragma once

#include "engine/scene/behaviour.h"

namespace zv {

/// The phone's menu, which pauses the game.
class PauseScreenScript : public Behaviour {
public:
    bool Show = false, CorrectingTime = false;
};

}  // namespace zv
