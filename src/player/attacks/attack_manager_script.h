#pragma once

#include <string>

#include "engine/animation/fwd.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/array.h"
#include "engine/render/fwd.h"
#include "engine/render/material.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

enum class SanityType;
enum class WeaponType;

/// Plays a kill as a pair of clips, chosen by her weapon and by her sanity or stealth, with effects timed to them.
class AttackManagerScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    /// The template of a burst of blood.
    WIRED(Node, BloodEffect);
    /// For the plain kills: the sounds of a stab, and a victim's stains from 1, a few, to 5.
    Array<AudioClip> Stabs;
    Array<TexturePtr> BloodTextures;

    /// The victim's `Character`, while a kill runs.
    Ref<Node> Victim;
    std::string VictimAnimName, AnimName;
    /// Set before `Attack`, and cleared when the kill ends.
    bool Stealth = false;
    /// How far in front of her the victim is held.
    float Distance = 0;
    float AttackTimer = 0;
    int EffectPhase = 0;

    // A frenzy that the player draws out: it jumps back or runs back and forth between two frames of the clip.
    bool Loop = false, PingPong = false;
    float LoopStart = 0, LoopEnd = 0;
    int LoopPhase = 0;

    // The progress of a plain kill.
    bool Tranquillised = false, ShoesPlaced = false;

    void Update() override;

    /// `victim` is the student's `Character`.
    void Attack(Node& victim, WeaponScript& weapon);
    bool IsAttacking() const { return static_cast<bool>(Victim); }
    float GetReachDistance(WeaponType type, SanityType sanity) const;

private:
    void SpecialEffect(WeaponScript& weapon, SanityType sanity);
    void LoopCheck(WeaponScript& weapon);
    void EndKill(WeaponScript& weapon);
    ClipState& HerClip() const;
    ClipState& VictimsClip() const;
};

}  // namespace zv
