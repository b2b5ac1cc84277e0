/*
 * Gathers on-off flags about the protagonist in one plain struct, which other scripts reach
 * through Facet, as the jukebox does to read Noticed. Only SanityBased and Casual start out true.
 * No method guards the flags, so code that changes one must keep related ones in step itself.
 */
#pragma once

#include "player/zelvire/zelvire_basics.h"

namespace zv {

/// Her state.
struct ZelvireState {
    bool Aiming = false, Mopping = false, Carrying = false, Dragging = false, HeavyWeight = false, Cauterizing = false;
    bool Trespassing = false, Eavesdropping = false, Snooping = false, NearRavoza = false, ZelvireVision = false;
    bool Noticed = false, Chased = false, Caught = false, Collapse = false, InClass = false, Won = false, Lost = false;
    bool SanityBased = true, CanTranq = false, RoofPush = false, Drown = false, FollowHips = false;
    bool Casual = true, ClubAttire = false, Paint = false, Gloved = false, RivalPhone = false, PossessPoison = false,
         Egg = false, NoDebug = false;
    bool BloodyWarning = false, CorpseWarning = false, SanityWarning = false, WeaponWarning = false;
    bool CrouchButtonDown = false, CameFromCrouch = false, UsingController = false;
};

}  // namespace zv
