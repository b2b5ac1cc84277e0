/*
 * Switches between the normal view and a peephole camera, whose active flag tells Update whether
 * she is peeking. While it is on she can't move, the music dips to half, and a long enough look
 * draws one spoken remark.
 */
#include "school/props/peek_script.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_rig.h"
#include "school/audio/jukebox_script.h"
#include "social/favors/vuvo_zovi_window_script.h"
#include "social/subtitles/subtitle_script.h"

namespace zv {
namespace {

constexpr float kPeekingDip = 0.5f;
constexpr float kNoticedAfter = 5;
constexpr float kRemarkSeconds = 6.5f;

}  // namespace

void PeekScript::Update() {
    if (VuvoZoviWindow && VuvoZoviWindow->Drop) Prompt->Refill();
    if (Prompt->Fired()) SetPeeking(true);
    if (!PeekCamera->IsActiveSelf()) return;

    // The timer is tested first, so Spoke is set only once five seconds are up. Leaving resets
    // Timer but not Spoke: two looks of three seconds bring no remark, and after the first remark
    // there is no other.
    if (TimerPassed(Timer, kNoticedAfter) && !std::exchange(Spoke, true)) {
        Subtitle->UpdateLabel(SubtitleType::DaroNotice, 0, kRemarkSeconds);
        GetNode().Get<AudioSource>()->Play();
    }
    if (Input::Pressed(Button::B)) SetPeeking(false);
}

void PeekScript::SetPeeking(bool peeking) {
    Facet<ZelvireActions>(Zelvire).CanMove = !peeking;
    Facet<ZelvireRig>(Zelvire).CharacterAnimation->CrossFade(Facet<ZelvireAnims>(Zelvire).IdleAnim);
    PeekCamera->SetActive(peeking);
    Jukebox->Dip = peeking ? kPeekingDip : 1;
    peeking ? PromptBar->Open({.B = "Stop"}) : PromptBar->Close();
    Timer = 0;
}

}  // namespace zv
