/*
 * Switches a radio on and off from its prompt and, while it plays with no student on the way,
 * keeps one alarm disc near it to call one.
 */
#include "school/props/radio_script.h"

#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "player/prompts/prompt_script.h"
#include "school/senses/alarm_disc_script.h"

namespace zv {
namespace {

constexpr float kCooldownSeconds = 1;

}  // namespace

void RadioScript::Update() {
    // While it is carried nothing below runs: the cooldown stands still and no disc appears,
    // though a playing radio isn't stopped.
    if (GetNode().Parent()) return Prompt->Withdraw();

    if (CooldownTimer > 0) {
        if (Approach(CooldownTimer, 0)) Prompt->SetEnabled(true);
    } else if (Prompt->Fired()) {
        On ? TurnOff() : TurnOn();
    }
    if (On && !Victim && !disc_) CallStudents();
}

void RadioScript::TurnOn() {
    Prompt->SetLabel(kPromptA, "     Turn Off");
    MyRenderer->GetMaterial().MainTexture = OnTexture;
    MyAudio->Play();
    On = true;
}

void RadioScript::TurnOff() {
    Prompt->SetLabel(kPromptA, "     Turn On");
    // The prompt stays away for the one-second cooldown, and Update brings it back when the timer
    // reaches zero.
    Prompt->Withdraw();
    MyRenderer->GetMaterial().MainTexture = OffTexture;
    MyAudio->Stop();
    Victim = nullptr;
    CooldownTimer = kCooldownSeconds;
    On = false;
}

void RadioScript::CallStudents() {
    AlarmDiscScript& disc = *Instantiate(*AlarmDisc, GetNode().Position() + kUp).Get<AlarmDiscScript>();
    disc_ = disc;
    disc.SourceRadio = this;
    disc.NoScream = true;
    disc.Radio = true;
}

}  // namespace zv
