#pragma once

#include <array>

#include "content/figures/accessories.h"

namespace zv {

/// The pieces that the hidden looks put on her, each a rigid accessory.
struct EggPieces {
    std::array<Accessory, 3> Soldier;
    Accessory Captain;
    /// Right, then left.
    std::array<Accessory, 2> FrostWings;
    Accessory FrostCrown;
    std::array<Accessory, 2> Blaze;
    std::array<Accessory, 6> Racer;
    std::array<Accessory, 3> OneEye;
    Accessory Cape;
    std::array<Accessory, 5> Shinobi;
    std::array<Accessory, 2> Moth;
    Accessory Blades;
    std::array<Accessory, 3> Wind;
    std::array<Accessory, 2> Curtain;
    Accessory EyepatchR, EyepatchL, KindGlasses, JokeGlasses;
};

const EggPieces& EggPieceModels();

}  // namespace zv
