/*
 * Switches on the two water sounds shortly after the start, and plays a drowning as a timed
 * sequence while Drowning is set: a subtitle and a voice, splashes from 3 seconds, and a reset
 * after 9.
 */
#include "crime/disposal/fountain_script.h"

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"

namespace zv {
namespace {

constexpr float kSplashesFrom = 3, kSplashesUntil = 9;

}  // namespace

void FountainScript::Start() {
    SpraySFX->Volume = DropsSFX->Volume = 0.1f;
}

void FountainScript::Update() {
    // The first test stops the count once it is beyond 1, so the sounds are not enabled again
    // every frame.
    if (StartTimer <= 1 && TimerPassed(StartTimer, 1)) {
        SpraySFX->SetEnabled(true);
        DropsSFX->SetEnabled(true);
    }
    if (!Drowning) return;

    // True only in the first frame of a drowning, as the timer advances just below. The reset to 0
    // at the end lets a later drowning play from its beginning.
    if (Timer == 0) {
        EventSubtitle->GetNode().SetLocalScale(1);
        EventSubtitle->Text = "Hey, what are you -";
        MyAudio->Play();
    }
    if (TimerPassed(Timer, kSplashesFrom) && !Splashes->IsPlaying()) {
        EventSubtitle->GetNode().SetLocalScale(0);
        EventSubtitle->Text.clear();
        Splashes->Play();
    }
    if (Timer <= kSplashesUntil) return;
    Drowning = false;
    Splashes->Stop();
    Timer = 0;
}

}  // namespace zv
