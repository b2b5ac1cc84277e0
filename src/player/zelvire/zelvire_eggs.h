#pragma once

#include "player/zelvire/zelvire_basics.h"

namespace zv {

/// The easter eggs.
struct ZelvireEggs {
    Ref<Node> EbolaHair, EbolaEffect;
    bool Punching = false, PK = false, Blasting = false, Demonic = false, FlameDemonic = false, Slender = false,
         Sans = false;
};

}  // namespace zv
