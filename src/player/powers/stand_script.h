#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/physics/fwd.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

class Animation;
class MotionBlur;
class FalconPunchScript;

/// The fighter's rush: whoever it touches is struck again and again.
class StandPunchScript : public Behaviour {
public:
    WIRED(Collider, MyCollider);

    void OnTriggerEnter(Collider& other) override;
};

/// The fighter that eight collected weapons let her summon on the roof; it stands behind her for the rest of the day.
class StandScript : public Behaviour {
public:
    static constexpr int kWeaponsNeeded = 8;

    WIRED(MotionBlur, MotionBlur);
    WIRED(FalconPunchScript, FalconPunch);
    WIRED(StandPunchScript, StandPunch);
    WIRED(Node, SummonTransform);
    /// A template.
    WIRED(Node, SummonEffect);
    WIRED(Node, StandCamera);
    WIRED(ZelvireScript, Zelvire);
    /// The model, hidden until summoned.
    WIRED(Node, Stand);
    WIRED(Animation, StandAnimation);
    WIRED(AudioSource, MyAudio);
    /// Index 1 to 8, one for each weapon collected.
    Array<Ref<Node>> Hands;
    AudioClip SummonSFX;
    int Finisher = 0, Weapons = 0, Phase = 0;
    bool ReadyForFinisher = false, SFX = false;

    /// The summoning's moment: the fighter appears.
    void Spawn();
    bool IsShown() const;

    void Start() override;
    void Update() override;

private:
    void Summon();
    void Return();
    void Finish();
};

/// One of the eight weapons that lie about the school for the fighter; picked up, it goes to his hands and spins.
class StandWeaponScript : public Behaviour {
public:
    WIRED(PromptScript, Prompt);
    WIRED(StandScript, Stand);
    /// Degrees a second.
    float RotationSpeed = 360;

    void MoveToStand();

    void Update() override;
};

}  // namespace zv
