// The laugh, which grows with each tap and at its wildest restores her sanity.

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "player/zelvire/egg_powers.h"
#include "player/zelvire/zelvire_script.h"
#include "school/senses/alarm_disc_script.h"

namespace zv {
namespace {

// Sound is a pointer to a member, so the constant table can name a clip that is then read from the
// player at hand.
struct LaughLevel {
    std::string_view Anim;
    AudioClip ZelvireScript::*Sound;
    float Seconds;
};
constexpr LaughLevel kLevels[] = {{"f02_laugh_01", &ZelvireScript::Laugh1, 0.5f},
                                  {"f02_laugh_02", &ZelvireScript::Laugh2, 1},
                                  {"f02_laugh_03", &ZelvireScript::Laugh3, 1.5f},
                                  {"f02_laugh_04", &ZelvireScript::Laugh4, 2}};
constexpr float kTapsPerLevel = 5;
constexpr float kInsaneLaugh = 15;
constexpr float kWildestLaugh = 20;
constexpr float kSanityPerSecond = 10;
/// With this hair she gathers her strength instead of laughing.
constexpr int kChargingHairstyle = 14;

// Five taps make a level: intensity 5 gives (5 - 1) / 5 = 0.8, level 0, and 6 gives level 1. The
// cap of 20 gives 3.8, cut to 3, which keeps the index inside the table.
void Escalate(ZelvireScript& z) {
    z.LaughIntensity = std::min(z.LaughIntensity + 1, kWildestLaugh);
    const LaughLevel& level = kLevels[static_cast<int>((z.LaughIntensity - 1) / kTapsPerLevel)];
    z.LaughAnim = level.Anim;
    z.LaughClip = z.*level.Sound;
    z.LaughTimer = level.Seconds;
}

}  // namespace

void ZelvireScript::StartLaughing() {
    if (!powers::HasSilentLaugh(*this)) {
        Escalate(*this);
        MyAudio->Stop();
        MyAudio->Play(LaughClip);
    }
    // Silent laughs skip Escalate, so the timer has to be set here too.
    LaughTimer = kLevels[0].Seconds;
    MyAudio->Volume = 1;
    Instantiate(*GiggleDisc, Position() + kUp);
    Laughing = true;
    CanMove = false;
}

void ZelvireScript::UpdateLaugh() {
    if (Hairstyles[kChargingHairstyle]->IsActiveSelf()) {
        LaughAnim = "storepower_20";
        LaughClip = ChargeUp;
    }
    // EggLaugh stands first in the condition because it must run on every update: it also picks
    // the animation, fires the shots and spins her.
    if (!powers::EggLaugh(*this) && MyAudio->Clip != LaughClip) MyAudio->Play(LaughClip);
    CharacterAnimation->CrossFade(LaughAnim);
    if (Input::Pressed(Button::RB)) {
        Escalate(*this);
        if (LaughIntensity > kInsaneLaugh) {
            Instantiate(*AlarmDisc, Position() + kUp).Get<AlarmDiscScript>()->NoScream = true;
        }
    }
    // Sanity rises with time, not with taps: half a second past intensity 15 adds 5 points.
    if (LaughIntensity > kInsaneLaugh) SetSanity(sanity_ + kSanityPerSecond * Time::Delta());
    if (Approach(LaughTimer, 0)) StopLaughing();
}

// Clearing the intensity makes the next laugh start again from the mildest level.
void ZelvireScript::StopLaughing() {
    powers::StopEggLaugh(*this);
    LaughIntensity = 0;
    LaughClip = {};
    Laughing = false;
    // The fighter gives her back her feet after his finishing blow.
    if (!powers::StandShown(*this)) CanMove = true;
}

}  // namespace zv
