#pragma once

#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "school/fwd.h"
#include "social/fwd.h"

namespace zv {

class VuvoZoviWindowScript;

/// The hole through which she can look into the information broker's room.
class PeekScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    WIRED(PromptBarScript, PromptBar);
    WIRED(SubtitleScript, Subtitle);
    WIRED(JukeboxScript, Jukebox);
    WIRED(PromptScript, Prompt);
    WIRED(Node, PeekCamera);
    Ref<VuvoZoviWindowScript> VuvoZoviWindow;
    bool Spoke = false;
    float Timer = 0;

    void Update() override;

private:
    void SetPeeking(bool peeking);
};

}  // namespace zv
