/*
 * Shows and hides the gang by a countdown in game minutes, and holds the voice and speech pause
 * that its members share. Even phases count down, and those before the last end by toggling the
 * group; odd ones wait for an hour of the clock. After phase 8 the group and the panel are
 * switched off, which also stops the countdown.
 */
#include "school/staff/delinquent_manager_script.h"

#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/world/mirror_script.h"
#include "player/zelvire/zelvire_script.h"
#include "school/staff/delinquent_script.h"
#include "school/time/clock_script.h"

namespace zv {
namespace {

constexpr float kQuarterHour = 15;
constexpr float kPanelShownWithin = 15;
constexpr int kBeforeLunchVisit = 6, kLastPhase = 8;

/// An odd phase waits for its hour, and then starts the next one's countdown.
struct Pause {
    int Phase;
    float Hour, Minutes;
};
// The numbers chain: 7.25 plus 75 minutes is 8.5, and 8.5 plus 285 minutes is 13.25.
constexpr Pause kPauses[] = {{3, 7.25f, 75}, {5, 8.5f, 285}, {7, 13.25f, kQuarterHour}};

constexpr const char* kAggroLines[] = {"Is that a body?! You're not going anywhere!", "What did you do?! Get her!"};

}  // namespace

void DelinquentManagerScript::EasterEgg() {
    // Several members may call this: the beat starts once, while the mirror's limit grows with
    // each call.
    if (!RapBeat->IsPlaying()) RapBeat->Play();
    if (Mirror) ++Mirror->Limit;
}

void DelinquentManagerScript::Start() {
    Delinquents->SetActive(false);
    BeginCountdown(Phase + 1, kQuarterHour);
}

void DelinquentManagerScript::Update() {
    Approach(SpeechTimer, 0);
    Voice.ClearCaptionIfSilent();
    if (Attacker && !Attacker->Attacking && Attacker->ExpressedSurprise && Attacker->Run && !Aggro) {
        // Passing `SpeechTimer` as its own pause leaves the remaining pause unchanged.
        SayOneOf(kAggroLines, SpeechTimer);
        Aggro = true;
    }
    const float distance = GetNode().DistanceTo(Zelvire->Position());
    if (!Panel->GetNode().IsActive()) return;
    Panel->FadeTo(distance < kPanelShownWithin ? 1 : 0, 3);
    // For an odd phase `NextTime` must not be earlier than its hour in `kPauses`. CountDown would
    // otherwise run on the spent timer and toggle the group at once.
    if (Clock->HourTime > NextTime[Phase]) CountDown();
}

void DelinquentManagerScript::CountDown() {
    for (const Pause& pause : kPauses) {
        if (Phase == pause.Phase && Clock->HourTime > pause.Hour) BeginCountdown(Phase + 1, pause.Minutes);
    }
    // The count stands still while there is an attacker, so the group isn't switched off in
    // mid-chase.
    if (!Attacker) Timer -= Time::Delta() * Clock->TimeSpeed / 60;
    Circle->SetFill(1 - Timer / TimerMax);
    if (Timer > 0) return;

    if (Phase < kLastPhase) {
        Delinquents->SetActive(!Delinquents->IsActiveSelf());
        ++Phase;
    } else {
        Delinquents->SetActive(false);
        Panel->GetNode().SetActive(false);
    }
}

void DelinquentManagerScript::CheckTime() {
    if (Clock->HourTime >= 15.5f) return;
    // Phase 6 ends in a toggle that has to show the group, so it must be hidden first.
    Delinquents->SetActive(false);
    BeginCountdown(Clock->HourTime < 13 ? kBeforeLunchVisit : kLastPhase, kQuarterHour);
}

// Doesn't look at `SpeechTimer` itself: callers that should wait their turn test it first.
void DelinquentManagerScript::SayOneOf(std::span<const char* const> lines, float pause) {
    Voice.Say(Random::Pick(lines));
    SpeechTimer = pause;
}

void DelinquentManagerScript::BeginCountdown(int phase, float minutes) {
    Phase = phase;
    Timer = TimerMax = minutes;
}

}  // namespace zv
