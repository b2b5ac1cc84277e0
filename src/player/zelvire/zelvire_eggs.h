#pragma once

#include "player/zelvire/zelvire_basics.h"

namespace zv {

/// Where she holds a body lifted by her power.
enum class PKDirType { None, Up, Down, Right, Left };

/// The easter eggs.
struct ZelvireEggs {
    Ref<Node> EbolaHair, EbolaEffect;
    bool Punching = false, PK = false, Blasting = false, Demonic = false, FlameDemonic = false, Slender = false,
         Sans = false;
    PKDirType PKDir = PKDirType::None;
};

}  // namespace zv
