/*
 * Puts the player at a listening spot and takes her away again. A fired prompt moves Phase from
 * idle to settling; after a second in place the camera and buttons switch and Phase becomes
 * listening, which OverheardTalkScript takes as hearing the talk. Button B ends it, and so does
 * the talk when it is over, both through End.
 */
#include "social/listening/spy_script.h"

#include "engine/animation/animation.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scripting.h"
#include "player/items/inventory_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_handset.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"

namespace zv {
namespace {

constexpr float kSettleTime = 1;
constexpr float kTurnRate = 10;
constexpr std::string_view kSpyAnim = "f02_spying_00";
constexpr std::string_view kRecordAnim = "f02_spyRecord_00";

}  // namespace

void SpyScript::Update() {
    if (Prompt->Fired()) {
        Facet<ZelvireRig>(Zelvire).CharacterAnimation->CrossFade(kSpyAnim);
        Facet<ZelvireActions>(Zelvire).CanMove = false;
        Phase = kSettling;
    }
    if (Phase == kSettling) {
        SettleIn();
    } else if (Phase == kListening) {
        Listen();
    }
}

void SpyScript::SettleIn() {
    Facet<Behaviour>(Zelvire).GetNode().EaseToFace(SpyTarget->Position(), kTurnRate);
    Facet<ZelvireMethods>(Zelvire).MoveTowardsTarget(SpySpot->Position());
    // Timer starts from the 0 that End leaves, so each spying waits the full second.
    Timer += Time::Delta();
    if (Timer <= kSettleTime) return;

    PromptBarScript& bar = *PromptBar;
    if (Facet<ZelvireSchool>(Zelvire).Inventory->DirectionalMic) {
        bar.Label[static_cast<int>(Slot::A)]->Text = "Record";
        CanRecord = true;
    }
    bar.Label[static_cast<int>(Slot::B)]->Text = "Stop";
    bar.UpdateButtons();
    bar.Show = true;
    Facet<ZelvireScreen>(Zelvire).MainCamera->SetEnabled(false);
    SpyCamera->SetActive(true);
    Phase = kListening;
}

void SpyScript::Listen() {
    if (CanRecord && Input::Pressed(Button::A)) {
        Facet<ZelvireRig>(Zelvire).CharacterAnimation->CrossFade(kRecordAnim);
        Facet<ZelvireHandset>(Zelvire).Microphone->SetActive(true);
        Recording = true;
    }
    // Tested last, so A and B pressed together still end with the microphone put away.
    if (Input::Pressed(Button::B)) End();
}

// Can be called while settling as well as while listening, so it restores the camera, movement and
// buttons whatever had been changed by then. Without the Timer reset the next visit would skip the
// settling.
void SpyScript::End() {
    PromptBar->ClearButtons();
    PromptBar->Show = false;
    Facet<ZelvireHandset>(Zelvire).Microphone->SetActive(false);
    Facet<ZelvireScreen>(Zelvire).MainCamera->SetEnabled(true);
    Facet<ZelvireActions>(Zelvire).CanMove = true;
    SpyCamera->SetActive(false);
    Timer = 0;
    Phase = kIdle;
}

void DirectionalMicScript::Update() {
    if (!Prompt->Fired()) return;
    // Only she can have held its button.
    Facet<ZelvireSchool>(Prompt->Zelvire).Inventory->DirectionalMic = true;
    // One pick-up is enough: SettleIn reads the flag from the inventory to offer Record.
    GetNode().Destroy();
}

}  // namespace zv
