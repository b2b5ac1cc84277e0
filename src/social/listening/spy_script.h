#pragma once

#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

/// A hiding place from which she listens in on a conversation, and records it once she owns the microphone.
/// The conversation that offers it switches its prompt on, and ends the spying when it ends.
class SpyScript : public Behaviour {
public:
    enum SpyPhase { kIdle, kSettling, kListening };

    WIRED(PromptBarScript, PromptBar);
    WIRED(ZelvireScript, Zelvire);
    WIRED(PromptScript, Prompt);
    /// The listening view that replaces the main camera.
    WIRED(Node, SpyCamera);
    /// What she faces, and where she stands.
    WIRED(Node, SpyTarget);
    WIRED(Node, SpySpot);
    float Timer = 0;
    bool CanRecord = false, Recording = false;
    int Phase = kIdle;

    void Update() override;
    void End();

private:
    void SettleIn();
    void Listen();
};

/// The directional microphone, lying in the school until she picks it up.
class DirectionalMicScript : public Behaviour {
public:
    WIRED(PromptScript, Prompt);

    void Update() override;
};

}  // namespace zv
