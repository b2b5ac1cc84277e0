/*
 * Three separate behaviours for single scenes: letters that slam into place, pictures that one
 * mode hides, and a sound that waits.
 */
#include "home/road/scene_extras.h"

#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "state/globals/game_globals.h"

namespace zv {

void DontLetRavozaNoticeYouScript::Start() {
    Origins.Clear();
    for (const auto& letter : Letters) {
        letter->GetNode().SetLocalScale({10, 10, 1});
        letter->SetAlpha(0);
        // Kept in the order of Letters, since the update pairs the two by index.
        Origins.Add(letter->GetNode().LocalPosition());
    }
}

void DontLetRavozaNoticeYouScript::Update() {
    if (Input::Pressed(Button::A)) Proceed = true;
    if (!Proceed) return;
    if (ID < Letters.Size()) {
        Node& letter = Letters[ID]->GetNode();
        letter.SetLocalScale(MoveTowards(letter.LocalScale(), kOne, 100 * Time::Delta()));
        Letters[ID]->AddAlpha(10 * Time::Delta());
        // Relies on MoveTowards stopping exactly at its target. Only then does the next letter get
        // its turn.
        if (letter.LocalScale() == kOne) {
            PlaySound(Slam);
            ++ID;
        }
    }
    constexpr float kTremble = 5;
    for (int i = 0; i < Letters.Size(); ++i) {
        // Added to the resting place and not to the current one, so the letters shake without
        // drifting away.
        const Vec3 offset{Random::Range(-kTremble, kTremble), Random::Range(-kTremble, kTremble), 0};
        Letters[i]->GetNode().SetLocalPosition(Origins[i] + offset);
    }
}

void MemeManagerScript::Start() {
    if (!GameGlobals::LoveSick) return;
    for (const auto& meme : Memes) meme->SetActive(false);
}

void DelayedSoundScript::Update() {
    if (!TimerPassed(Timer, 1)) return;
    GetNode().Get<AudioSource>()->Play();
    // Without this the sound would start again in later frames.
    DestroyComponent();
}

}  // namespace zv
