/*
 * Runs the heating of the ritual knife from prompt to finished blade. While Timer is zero, Update
 * offers the prompt only with that knife in hand; firing it starts Timer, and Heat then takes over
 * each frame until the time is up. Both a finished heating and a missing torch end in SwitchOff,
 * which disables the component.
 */
#include "school/props/knife_detector_script.h"

#include "crime/traps/matchbox_script.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_ids.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"

namespace zv {
namespace {

constexpr float kTurnRate = 10, kTintTarget = 0.5f, kTintSpeed = 0.2f;

}  // namespace

void KnifeDetectorScript::Start() {
    OfferPrompt(false);
}

void KnifeDetectorScript::OfferPrompt(bool offered) {
    if (Prompt->MyCollider) Prompt->MyCollider->SetEnabled(offered);
    if (offered) {
        Prompt->SetEnabled(true);
    } else {
        Prompt->Withdraw();
    }
}

void KnifeDetectorScript::SwitchOff() {
    // A prompt left on would offer a heating that no longer happens.
    OfferPrompt(false);
    SetEnabled(false);
}

void KnifeDetectorScript::Update() {
    for (int i = 1; i <= kTorches; ++i) {
        // Hanging under the rack is what counts as present. This is checked before the timer, so
        // it also ends a heating under way.
        if (Blowtorches[i]->GetNode().Parent() != &*Torches) return SwitchOff();
    }
    const Ref<WeaponScript> weapon = Facet<ZelvireMethods>(Zelvire).EquippedWeapon();
    const bool ritual_knife = weapon && weapon->WeaponID == kRitualKnifeID;
    // A running Timer means heating, which leaves the prompt as it is and cannot be started again.
    if (Timer > 0) return Heat();
    OfferPrompt(ritual_knife);
    if (!ritual_knife || !Prompt->Fired()) return;
    Facet<ZelvireRig>(Zelvire).CharacterAnimation->CrossFade("f02_heating_00");
    Facet<ZelvireActions>(Zelvire).CanMove = false;
    Timer = kHeatingSeconds;
    for (int i = 1; i <= kTorches; ++i) {
        Blowtorches[i]->SetEnabled(true);
        Blowtorches[i]->MyAudio->Play();
    }
}

void KnifeDetectorScript::Heat() {
    Node& her = Facet<Behaviour>(Zelvire).GetNode();
    // The clamp keeps the turn from overshooting: a frame of 0.02 seconds covers 0.2 of what
    // remains, and one of 0.1 or more covers it all.
    her.SetRotation(Slerp(her.Rotation(), HeatingSpot->Rotation(), Clamp01(kTurnRate * Time::Delta())));
    Facet<ZelvireMethods>(Zelvire).MoveTowardsTarget(HeatingSpot->Position());
    WeaponScript& knife = *Facet<ZelvireMethods>(Zelvire).EquippedWeapon();
    Color& tint = knife.MyRenderer->GetMaterial().Tint;
    // Only green and blue fall, which reddens the blade. From 1 they reach 0.5 after 2.5 seconds.
    tint.g = MoveTowards(tint.g, kTintTarget, kTintSpeed * Time::Delta());
    tint.b = MoveTowards(tint.b, kTintTarget, kTintSpeed * Time::Delta());
    if (!Approach(Timer, 0)) return;
    knife.Heated = true;
    SwitchOff();
}

}  // namespace zv
