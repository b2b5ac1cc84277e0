#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/core/color.h"
#include "engine/physics/fwd.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "player/weapons/weapon_ids.h"
#include "state/tables/student_json.h"

namespace zv {

/// Chooses the clips and the reach of a kill.
enum class WeaponType { Knife = 1, Katana, Bat, Saw, Syringe };

/// A weapon that she can take up. It keeps its blood, fingerprints and victims wherever it goes.
class WeaponScript : public Behaviour {
public:
    WIRED(PromptScript, Prompt);
    WIRED(Collider, MyCollider);
    WIRED(Rigidbody, MyRigidbody);
    WIRED(Renderer, MyRenderer);
    WIRED(AudioSource, MyAudio);
    /// Enabled while the weapon is bloody.
    WIRED(Projector, Blood);
    Array<Ref<OutlineScript>> Outline;
    Ref<ZelvireScript> Zelvire;

    // The saw's.
    Ref<Node> Blade;
    Array<Ref<ParticleSystem>> ShortBloodSpray, BloodSpray;
    /// When in `DismemberClip` each cut lands.
    Array<float> SoundTime;
    // The ritual knife's.
    Ref<ParticleSystem> FireEffect, RitualEffect;
    Ref<AudioSource> FireAudio;
    /// The heart wand's template.
    Ref<Node> HeartBurst;

    /// Kill sounds: stealthy, then at high, medium and low sanity. The last two lists are alternatives to the first.
    Array<AudioClip> Clips, Clips2, Clips3;
    AudioClip DismemberClip, EquipClip, OriginalClip;

    std::string Name, SpriteName;
    WeaponType Type = WeaponType::Knife;
    int WeaponID = 0;
    /// Its entry of her `ArmedAnims`.
    int AnimID = 0;
    int FingerprintID = 0;
    /// By student id.
    Array<bool> Victims = Array<bool>(kStudentSlots);
    Color EvidenceColor, OriginalColor;
    bool Concealable = false, Suspicious = false, Metal = false, StartLow = false, DisableCollider = false;
    bool Evidence = false, Bloody = false, Flaming = false, Heated = false, Dumped = false, Dismembering = false;
    /// During a kill: the knife is turned round in her hand; the saw's blade runs.
    bool Flip = false, Spin = false;
    float OriginalOffset = 0, KinematicTimer = 0, DumpTimer = 0, Rotation = 0, Speed = 0;
    int DismemberPhase = 0;

    /// Puts it in her hand, as its prompt does.
    void BePickedUp();
    /// Empties the slot that holds it. A `Dumped` one falls into the incinerator.
    void Drop();
    /// What follows whenever it comes into her hand: fingerprints, the notice, the labels and its sound.
    void Drawn();
    void UpdateLabel();
    std::string GetTypePrefix() const;
    /// `sanity` runs from 0 to 1.
    AudioClip GetClip(float sanity, bool stealth) const;
    /// A club's tools alarm nobody in the hands of a member.
    void SuspicionCheck();
    void Effect();
    void Dismember();
    bool IsEquipped() const;

    void OnCreate() override;
    void Update() override;
    void LateUpdate() override;

private:
    int MakeRoom();
    void UpdateDismembering();
    void UpdateLying();
    void UpdateKillPose();
    void KeepInHand();
};

}  // namespace zv
