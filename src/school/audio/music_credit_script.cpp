/*
 * Eases the card in to 0, holds it until the timer passes, then speeds it out to the right and
 * resets itself for the next song.
 */
#include "school/audio/music_credit_script.h"

#include "engine/scripting.h"
#include "engine/ui/widget.h"

namespace zv {
namespace {

constexpr float kHiddenX = 400;
constexpr float kShownSeconds = 5;
constexpr float kLeavingRate = 10;

}  // namespace

void MusicCreditScript::Start() {
    PutAway();
}

void MusicCreditScript::Update() {
    if (!Slide) return;
    Node& card = GetNode();
    if (!TimerPassed(Timer, kShownSeconds)) return card.EaseLocalX(0);

    // Growth in proportion to x would never leave 0, so a small push comes first.
    const float nudged = card.LocalPosition().x + Time::Delta();
    card.SetLocalX(nudged + std::abs(nudged) * kLeavingRate * Time::Delta());
    if (card.LocalPosition().x <= kHiddenX) return;
    PutAway();
    Slide = false;
    Timer = 0;
}

void MusicCreditScript::PutAway() {
    GetNode().SetLocalX(kHiddenX);
    Panel->SetEnabled(false);
}

}  // namespace zv
