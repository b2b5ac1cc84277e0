#pragma once

#include "player/zelvire/zelvire_basics.h"

namespace zv {

class StandScript;

/// Where she holds a body lifted by her power.
enum class PKDirType { None, Up, Down, Right, Left };

/// The easter eggs, and the powers that come with their looks.
struct ZelvireEggs {
    Ref<Node> EbolaHair, EbolaEffect;
    bool Punching = false, PK = false, Blasting = false, Demonic = false, FlameDemonic = false, Slender = false,
         Sans = false, SummonBones = false;
    PKDirType PKDir = PKDirType::None;

    // The powers' parts on her, and the templates of what they let loose.
    /// Index 1 to 5; index 0 is unused.
    Array<Ref<Node>> BlasterSet;
    Array<Ref<Node>> SansEyes, CirnoWing;
    Ref<ParticleSystem> GlowEffect;
    Ref<Node> Bone, FalconWindUp, FalconPunch, NewFalconPunch, OnePunch, NewOnePunch, CirnoIceAttack, TornadoAttack,
        Fireball;
    Ref<Collider> BladeHairCollider1, BladeHairCollider2;
    Ref<StandScript> Stand;
    AudioClip BlasterClip, FalconPunchVoice, OnePunchVoice, CirnoIceClip, Slam;
    int BlasterStage = 0;
    float BoneTimer = 0, FalconSpeed = 0, CirnoTimer = 0, CirnoRotation = 0;
    bool FlapOut = false;
};

}  // namespace zv
