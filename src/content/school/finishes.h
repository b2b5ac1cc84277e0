#pragma once

#include "content/props/set_piece.h"
#include "content/school/plan.h"

namespace zv::school {

/// A ground covering: a grey pattern that repeats every `Repeat` metres, under a colour.
struct Surface {
    std::string_view Pattern;
    float Repeat;
    uint32_t Paint;
};

inline constexpr Surface kGrass{"grass", 6, 0x94C46C};
inline constexpr Surface kPaving{"paving", 3, 0xEADFC9};
inline constexpr Surface kBrickPaving{"paving", 1.5f, 0xDDA98A};
inline constexpr Surface kEarth{"grass", 3, 0xDCC094};
inline constexpr Surface kAsphalt{"paving", 8, 0xA9A9B4};

enum class Glazing {
    Clear,
    Frosted,
    Curtained,
    /// Above eye level.
    High,
    /// No glass, over a low parapet.
    Open,
};

/// How a kind of room is decorated.
struct Finishes {
    Surface Floor;
    uint32_t Wall;
    /// The panelling up to hip height.
    uint32_t Dado;
    Glazing Windows = Glazing::Clear;
};

Finishes FinishesOf(RoomKind kind);

/// Makes the shapes with that covering, laid by their x and z in the mesh.
void Covered(MeshBuilder& builder, const Surface& surface, const MeshBuilder::Shapes& shapes);
/// A level rectangle of it.
void Cover(MeshBuilder& builder, const Surface& surface, const Plot& plot, float y);

}  // namespace zv::school
