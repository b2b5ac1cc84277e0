#pragma once

#include "engine/core/math.h"
#include "engine/physics/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"

namespace zv {

/// A computer with sound-editing software, on which a recorded conversation could be cut into something worse.
class AudioSoftwareScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    WIRED(PromptScript, Prompt);
    Quat targetRotation{1, 0, 0, 0};
    WIRED(Collider, ChairCollider);
    WIRED(Label, EventSubtitle);
    WIRED(Node, Screen);
    WIRED(Node, SitSpot);
    /// Nothing in the school records a conversation yet, so the computer waits.
    bool ConversationRecorded = false;
    bool AudioDoctored = false;
    bool Editing = false;
    float Timer = 0;

    void Update() override;

private:
    void BeginEditing();
    void Edit();
    void EndEditing();
};

}  // namespace zv
