// The small jokes hidden about the school.

#include "player/powers/jokes.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "engine/ui/label.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_methods.h"

namespace zv {
namespace {

constexpr float kSanityPerRemark = 10, kCheeseSeconds = 5, kArmRise = 0.1f;

}  // namespace

void GentlemanScript::Update() {
    // Two clips are the least that will do, as the last is left out of the draw: with four, the
    // index is 0, 1 or 2.
    if (!Input::Pressed(Button::RB) || MyAudio->IsPlaying() || Clips.Size() < 2) return;
    MyAudio->Play(Clips[Random::Range(0, Clips.Size() - 1)]);
    ZelvireMethods& zelvire = Facet<ZelvireMethods>(Zelvire);
    zelvire.SetSanity(zelvire.Sanity() + kSanityPerRemark);
}

void GhostScript::Look() {
    Neck->LookAt(SmartphoneCamera->Position());
}

void GhostScript::Update() {
    // While the game is paused the count stands still, so she is not hidden.
    if (Time::Scale() <= 0) return;
    // Starting from 0, one update only counts and the next hides her.
    if (Frame > 0) {
        MyAnimation->SetEnabled(false);
        GetNode().SetActive(false);
        Frame = 0;
    }
    Frame += 1;
}

void CheeseScript::Update() {
    if (Prompt->IsEnabled() && Prompt->Fired()) {
        Subtitle->Text = kLine;
        Prompt->Withdraw();
        GlowingEye->SetActive(true);
        // Approach runs this down to 0, when the prompt returns. The test for a positive timer
        // stops that reset from repeating in later frames.
        Timer = kCheeseSeconds;
    } else if (Timer > 0 && Approach(Timer, 0)) {
        Prompt->SetEnabled(true);
        Subtitle->Text.clear();
    }
}

void CreepyArmScript::Update() {
    // World space keeps the rise vertical however the arm is tilted; a minute lifts it 6 units.
    GetNode().Translate(kUp * (kArmRise * Time::Delta()), Space::World);
}

}  // namespace zv
