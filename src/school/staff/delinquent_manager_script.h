#pragma once

#include <span>

#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "school/fwd.h"
#include "school/staff/bystander.h"

namespace zv {

class DelinquentScript;

/// Brings the delinquents to their spot and takes them away, and lets one of them speak at a time.
class DelinquentManagerScript : public Behaviour {
public:
    WIRED(Node, Delinquents);
    /// The countdown runs only while its node is active. It shows when she is near.
    WIRED(Panel, Panel);
    WIRED(Sprite, Circle);
    WIRED(ClockScript, Clock);
    WIRED(ZelvireScript, Zelvire);
    /// The egg's music, silent until then.
    WIRED(AudioSource, RapBeat);
    CaptionedVoice Voice;
    /// By phase, the hour from which its countdown runs.
    Array<float> NextTime;

    /// The one who is running at her.
    Ref<DelinquentScript> Attacker;
    /// The mirror whose poses the rap adds to; a scene may have none.
    Ref<MirrorScript> Mirror;
    /// Seconds until any of them may start another line.
    float SpeechTimer = 0;
    /// In game minutes.
    float TimerMax = 0, Timer = 0;
    bool Aggro = false;
    int Phase = 1;

    void Start() override;
    void Update() override;
    void OnDisable() override { Voice.ClearCaption(); }

    /// After the clock has jumped.
    void CheckTime();
    /// Says one of the lines, and keeps the others quiet for that long.
    void SayOneOf(std::span<const char* const> lines, float pause);
    /// Each of them calls it as he starts to rap.
    void EasterEgg();

private:
    void BeginCountdown(int phase, float minutes);
    void CountDown();
};

}  // namespace zv
