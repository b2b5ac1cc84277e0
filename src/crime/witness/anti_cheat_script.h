#pragma once

#include "engine/audio/fwd.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// A zone where she should never get. If she does, the day starts over.
class AntiCheatScript : public Behaviour {
public:
    WIRED(Node, Jukebox);
    WIRED(AudioSource, MyAudio);
    /// She has entered.
    bool Check = false;

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace zv
