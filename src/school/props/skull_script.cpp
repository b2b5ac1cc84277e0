/*
 * Takes the ritual knife from her hand, lays it back where it was at the start, and then may run
 * one of two timed sequences. A heated knife starts FlameTimer, whose end sets it alight.
 * Otherwise a bloody one starts Timer, which carries her through hiding, darkness and a move
 * upwards, then fades the view back in. Both timers are idle at zero, and Update tells the two
 * halves of the journey apart by her height alone.
 */
#include "school/props/skull_script.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/scripting.h"
#include "engine/ui/sprite.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_ids.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_state.h"
#include "school/audio/jukebox_script.h"
#include "school/time/clock_script.h"

namespace zv {
namespace {

constexpr float kFlameSeconds = 10, kAuraLift = 0.81f, kVanishAt = 1, kDarkenAt = 4, kMusicFade = 0.5f;
const Vec3 kRealmArrival{0, 2000, 0};

}  // namespace

void SkullScript::Start() {
    OriginalPosition = RitualKnife->GetNode().Position();
    OriginalRotation = RitualKnife->GetNode().EulerAngles();
}

bool SkullScript::HoldsRitualKnife() const {
    const Ref<WeaponScript> weapon = Facet<ZelvireMethods>(Zelvire).EquippedWeapon();
    return weapon && weapon->WeaponID == kRitualKnifeID;
}

void SkullScript::Update() {
    if (Facet<ZelvireState>(Zelvire).Egg) {
        Prompt->Withdraw();
        SetEnabled(false);
        return;
    }
    if (HoldsRitualKnife()) {
        Prompt->SetEnabled(true);
    } else {
        Prompt->Withdraw();
    }
    if (Prompt->Fired()) TakeKnife();

    if (FlameTimer > 0 && Approach(FlameTimer, 0)) Ignite();
    if (Timer > 0) {
        if (Facet<ZelvireMethods>(Zelvire).Position().y < kRealmHeight) {
            Descend();
        } else {
            Arrive();
        }
    }
}

void SkullScript::TakeKnife() {
    WeaponScript& knife = *Facet<ZelvireMethods>(Zelvire).EquippedWeapon();
    knife.Drop();
    ZelvireHands& hands = Facet<ZelvireHands>(Zelvire);
    Facet<ZelvireMethods>(Zelvire).Unequip();
    Array<float>& drop_timers = Facet<ZelvireMotion>(Zelvire).DropTimer;
    if (drop_timers.HasIndex(hands.Equipped)) drop_timers[hands.Equipped] = 0;
    Node& node = knife.GetNode();
    node.SetPosition(OriginalPosition);
    node.SetEulerAngles(OriginalRotation);
    knife.MyRigidbody->UseGravity = false;

    // Heat is tested before blood, so a knife both heated and bloody only catches fire; once
    // flaming, it can go by its blood. A cold, unstained knife is just laid back.
    if (knife.Heated && !knife.Flaming) {
        MyAudio->PlayOneShot(FlameDemonVoice);
        FlameTimer = kFlameSeconds;
        // Stays withdrawn for ten seconds, until Ignite enables it again.
        knife.Prompt->Withdraw();
    } else if (knife.Blood->IsEnabled()) {
        if (DebugMenu) DebugMenu->SetActive(false);
        Facet<ZelvireRig>(Zelvire).CharacterAnimation->CrossFade(Facet<ZelvireAnims>(Zelvire).IdleAnim);
        Facet<ZelvireActions>(Zelvire).CanMove = false;
        Instantiate(*DarkAura, Facet<ZelvireMethods>(Zelvire).Position() + kUp * kAuraLift);
        // Above zero from the start, since Update takes zero to mean that no journey is under way.
        Timer = Time::Delta();
        Clock->StopTime = true;
    }
}

void SkullScript::Ignite() {
    WeaponScript& knife = *RitualKnife;
    knife.FireEffect->GetNode().SetActive(true);
    knife.FireEffect->Play();
    knife.FireAudio->Play();
    knife.Prompt->SetEnabled(true);
    knife.Flaming = true;
    Prompt->SetEnabled(true);
    MyAudio->PlayOneShot(FlameActivation);
}

void SkullScript::Descend() {
    Timer += Time::Delta();
    Node& character = *Facet<ZelvireRig>(Zelvire).Character;
    if (Timer > kVanishAt && Timer <= kDarkenAt) character.SetActive(false);
    if (Timer <= kDarkenAt) return;
    // From clear, the darkness needs about a second to become full, so she is moved some five
    // seconds after giving up the knife.
    Darkness->SetEnabled(true);
    Darkness->AddAlpha(Time::Delta());
    if (Darkness->Alpha() < 1) return;
    Darkness->SetAlpha(1);
    // This height of 2000 is above kRealmHeight, so the next Update calls Arrive instead of
    // Descend.
    Facet<Behaviour>(Zelvire).GetNode().SetPosition(kRealmArrival);
    character.SetActive(true);
    Facet<ZelvireMethods>(Zelvire).SetAnimationLayers();
    for (const Ref<Node>& hidden : {HeartbeatCamera, FPS, Ref<Node>(HUD)})
        if (hidden) hidden->SetActive(false);
}

void SkullScript::Arrive() {
    // The fades run one after the other: from a volume of 1 the music needs two seconds, and only
    // then does the view clear. Until both are done Timer stays above zero and she can't move.
    if (!Approach(Jukebox->Volume, 0, kMusicFade)) return;
    if (!Darkness->FadeTo(0)) return;
    Facet<ZelvireActions>(Zelvire).CanMove = true;
    Timer = 0;
}

}  // namespace zv
