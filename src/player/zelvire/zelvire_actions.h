#pragma once

#include "player/zelvire/zelvire_basics.h"

namespace zv {

/// Whether she can move, and the actions that take control away.
struct ZelvireActions {
    bool CanMove = true;
    // Actions that take control away.
    bool DumpsterGrabbing = false, BucketDropping = false, TranquilHiding = false, Pickpocketing = false;
    bool Dismembering = false, TimeSkipping = false, Struggling = false, Attacking = false, Degloving = false;
    bool Poisoning = false, Rummaging = false, ChangingClothes = false, Chipping = false, Dropping = false;
    bool Flicking = false, Laughing = false, Tripping = false, Bathing = false, Burying = false, Digging = false;
    bool Dipping = false, Dumping = false, Exiting = false, Lifting = false, Pouring = false, Talking = false;
    bool Hiding = false, ClubActivity = false, Attacked = false, Shoved = false;
    /// At the cooking club's counter; the refrigerator gives control back.
    bool Cooking = false;
};

}  // namespace zv
