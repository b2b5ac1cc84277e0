#pragma once

#include "engine/core/diagnostics.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// What she can say to a student.
class DialogueWheelScript : public Behaviour {
public:
    int Victim = 0;
    bool Show = false;
    bool ClubLeader = false;

    void HideShadows() { Pending("DialogueWheelScript::HideShadows"); }
    void End() { Pending("DialogueWheelScript::End"); }
};

}  // namespace zv
