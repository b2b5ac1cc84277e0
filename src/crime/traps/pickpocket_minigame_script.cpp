/*
 * Runs a button game in which pauses and prompts take turns, each up to one second long and timed
 * by the same Timer. ButtonID tells them apart: 0 is a pause, and 1 to 4 is the button now wanted.
 * Show starts and stops the game, and the outcome is left in Success or Failure.
 */
#include "crime/traps/pickpocket_minigame_script.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_state.h"

namespace zv {
namespace {

constexpr Button kButtons[] = {Button::A, Button::B, Button::X, Button::Y};
constexpr int kButtonChoices = std::ssize(kButtons);
constexpr float kLeastScale = 0.1f;

}  // namespace

void PickpocketMinigameScript::Start() {
    GetNode().SetLocalScale(0);
    ShowButton(0);
}

void PickpocketMinigameScript::Update() {
    if (!Show) {
        if (GetNode().LocalScale().x == 0) return;
        GetNode().EaseLocalScale(kZero);
        // Set to exactly 0 so that the equality test above holds from the next frame on.
        if (GetNode().LocalScale().x < kLeastScale) GetNode().SetLocalScale(0);
        return;
    }
    if (PickpocketSpot) Facet<ZelvireMethods>(Zelvire).SettleAt(*PickpocketSpot);
    GetNode().EaseLocalScale(kOne);
    ProgressBar->SetFill(static_cast<float>(Progress) / kPressesToWin);
    // A second that runs out in a pause brings the next button, and with a button showing it loses
    // the game. The circle drains meanwhile: after 0.25 seconds it is 0.75 full. Presses during a
    // pause are not read.
    if (TimerPassed(Timer, 1)) {
        ButtonID == 0 ? ChooseButton() : Lose();
    } else if (ButtonID != 0) {
        Circle->SetFill(1 - Timer);
        ReadButtons();
    }
}

void PickpocketMinigameScript::ShowButton(int id) {
    ButtonID = id;
    for (int slot = 1; slot <= kButtonChoices; ++slot) ButtonPrompts[slot]->SetEnabled(slot == id);
    Circle->SetEnabled(id != 0);
    BG->SetEnabled(id != 0);
    Timer = 0;
}

void PickpocketMinigameScript::ChooseButton() {
    // The + 1 is there because the upper bound is left out, giving 1 to 4.
    ShowButton(Random::Range(1, kButtonChoices + 1));
    PlaySound("ui_move");
}

void PickpocketMinigameScript::ReadButtons() {
    const Button wanted = kButtons[ButtonID - 1];
    // Wrong buttons are looked for first, so pressing a wrong one together with the right one
    // loses.
    for (const Button button : kButtons) {
        if (button != wanted && Input::Pressed(button)) return Lose();
    }
    if (!Input::Pressed(wanted)) return;
    ShowButton(0);
    PlaySound("ui_accept");
    if (++Progress < kPressesToWin) return;
    Facet<ZelvireActions>(Zelvire).CanMove = !Facet<ZelvireState>(Zelvire).Noticed;
    Success = true;
    End();
}

void PickpocketMinigameScript::Lose() {
    Failure = true;
    PlaySound("ui_refuse");
    End();
}

void PickpocketMinigameScript::End() {
    ShowButton(0);
    // Failure is read after a win too, so it must be false when a game begins.
    if (Failure) Facet<ZelvireRig>(Zelvire).CharacterAnimation->CrossFade("f02_readyToFight_00");
    // An onlooker may have cleared `Pickpocketing`, and without it nothing would free her.
    Facet<ZelvireState>(Zelvire).Caught = Facet<ZelvireActions>(Zelvire).Pickpocketing = Failure;
    Progress = 0;
    Show = false;
}

}  // namespace zv
