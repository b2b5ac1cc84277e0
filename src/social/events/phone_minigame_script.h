#pragma once

#include "crime/fwd.h"
#include "engine/core/math.h"
#include "engine/render/fwd.h"
#include "engine/render/material.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

class RinakaThursdayAfterClassEventScript;

/// Switching off the alarm of the rival's phone where it lies, in a close-up of five timed presses, once a day.
/// Done, it spoils her Thursday after class; failed, she turns and sees who is at her phone.
class PhoneMinigameScript : public Behaviour {
public:
    WIRED(PickpocketMinigameScript, PickpocketMinigame);
    /// Whose rival owns the phone, and where the result is kept.
    WIRED(RinakaThursdayAfterClassEventScript, Event);
    /// Her phone's screen and the phone, taken from her when tampering starts.
    Ref<Renderer> SmartPhoneScreen;
    Ref<Node> Smartphone;
    WIRED(PromptScript, Prompt);
    TexturePtr AlarmOff;
    bool Tampering = false;
    float Timer = 0;
    Vec3 OriginalPosition, OriginalRotation;

    void Update() override;
    void End();

private:
    /// The rival, while she is at school with her phone out within reach of the prompt.
    Ref<StudentScript> RivalWithPhoneHere() const;
    void BeginTampering(StudentScript& rival);
    void Tamper();
    void GetCaught();
};

}  // namespace zv
