#pragma once

#include <span>

#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_basics.h"

namespace zv {

/// What happens at one moment of a kill's clip.
struct KillCue {
    enum Effect {
        kBlood = 1,
        kBurst = 2,
        kSpinOn = 4,
        kSpinOff = 8,
        kSprayOn = 16,
        kSprayOff = 32,
        kReverseGrip = 64,
        kForwardGrip = 128,
    };

    float Time;
    int Effects;
    /// Of the burst, along the weapon's forward and right axes.
    float Ahead = 0, Aside = 0;
};

/// In the order of their times.
std::span<const KillCue> CuesOf(WeaponType weapon, SanityType sanity, bool stealth);

}  // namespace zv
