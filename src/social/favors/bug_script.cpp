/*
 * Keeps the bug hidden until its prompt is emptied, then shows it, plays a random line of praise,
 * pays the reward and disables itself so that the payment is not repeated.
 */
#include "social/favors/bug_script.h"

#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "player/prompts/prompt_script.h"
#include "state/globals/player_globals.h"

namespace zv {

void BugScript::Start() {
    MyRenderer->SetEnabled(false);
}

void BugScript::Update() {
    if (!Prompt->IsEmptied()) return;
    MyAudio->Play(Random::Pick(Praise));
    MyRenderer->SetEnabled(true);
    PlayerGlobals::DiaryShots += kReward;
    SetEnabled(false);
    Prompt->Withdraw();
}

}  // namespace zv
