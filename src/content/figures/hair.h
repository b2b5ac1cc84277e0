#pragma once

#include <span>
#include <string_view>

#include "content/figures/skeleton.h"
#include "content/figures/wardrobe.h"

namespace zv {

class Barber;

enum class Fringe { Wisps, Blunt, Parted, SweptLeft, SweptRight, Spiky, Curtain, Short, Back, None };

/// A haircut. Lengths are the heights at which the hair ends: the brows are at 1.5, the chin at 1.35.
struct Hairdo {
    std::string_view Name;
    zv::Fringe Fringe = Fringe::Wisps;
    float Sidelocks = 0;  ///< 0 for none.
    float Length = 0;     ///< `kGathered` for hair combed up into its tails, 0 for nothing but the extras.
    float Flare = 0;      ///< How far the ends turn out (or, below 0, in), in metres.
    void (*Extras)(Barber&) = nullptr;
    float Wave = 0;
    bool BluntEnds = false;
    /// The colours that show when the student table names none of its own.
    uint32_t OwnHair = 0xFFFFFF;
    uint32_t OwnEyes = 0xFFFFFF;

    static constexpr float kGathered = 2;
};

/// By hairstyle number. Number 0 of the boys' and of the facial hair is nothing.
std::span<const Hairdo> GirlsHairdos();
std::span<const Hairdo> BoysHairdos();
std::span<const Hairdo> StaffHairdos();
std::span<const Hairdo> FacialHairdos();
/// Pieces that go with the protagonist's first hairstyle.
enum class HairPiece { RightPigtail, LeftPigtail, Drills };
const Hairdo& HairdoOf(HairPiece piece);

/// Bound to `HairBones`, with its origin at the head bone. `hairdo` must outlive the game, as those above do.
MeshPtr HairMesh(const Hairdo& hairdo);
std::span<const Bone> HairBones();

/// A whole person's texture with that hair and those eyes, since a custom hair texture also serves face and eyes.
TexturePtr HairTexture(uint32_t hair, uint32_t eyes);

}  // namespace zv
