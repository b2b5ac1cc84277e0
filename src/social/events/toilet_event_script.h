#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "school/fwd.h"

namespace zv {

/// The rival's Thursday visit to the girls' toilets.
class ToiletEventScript : public Behaviour {
public:
    Ref<StudentScript> EventStudent;
    Ref<Label> EventSubtitle;
    Ref<Node> VoiceClip;
    int EventPhase = 1;
    bool EventActive = false;

    bool IsInStall() const { return EventActive && (EventPhase == 2 || EventPhase == 3); }
};

}  // namespace zv
