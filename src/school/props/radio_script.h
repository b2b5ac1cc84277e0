#pragma once

#include <memory>

#include "engine/audio/fwd.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

/// A radio that, left playing, draws a student over to turn it off. It has a parent only while it is carried.
class RadioScript : public Behaviour {
public:
    /// A template.
    WIRED(Node, AlarmDisc);
    WIRED(Renderer, MyRenderer);
    WIRED(AudioSource, MyAudio);
    WIRED(PromptScript, Prompt);
    std::shared_ptr<Texture> OffTexture, OnTexture;

    /// Whoever is on the way to turn it off.
    Ref<StudentScript> Victim;
    float CooldownTimer = 0;
    bool On = false;

    void Update() override;

    void TurnOff();

private:
    void TurnOn();
    void CallStudents();

    /// One is enough at a time, since it lasts until a step has tested it.
    Ref<AlarmDiscScript> disc_;
};

}  // namespace zv
