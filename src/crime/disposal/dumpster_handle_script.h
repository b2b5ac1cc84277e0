#pragma once

#include "engine/audio/fwd.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

class DumpsterLidScript;

/// The handle by which she moves the dumpster, its parent, along the wall.
class DumpsterHandleScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    WIRED(DumpsterLidScript, DumpsterLid);
    WIRED(PromptBarScript, PromptBar);
    WIRED(PromptScript, Prompt);
    WIRED(Node, GrabSpot);
    /// Shown while the dumpster stands under the disposal spot.
    WIRED(Node, Panel);
    WIRED(AudioSource, Wheels);
    bool Grabbed = false;
    /// The ends of its travel, in world z.
    float PullLimit = 0, PushLimit = 0;
    /// -1 if the handle is on its -z end.
    float Direction = 0;

    void Start() override;
    void Update() override;

private:
    void Steer();
    void LetGo();
};

}  // namespace zv
