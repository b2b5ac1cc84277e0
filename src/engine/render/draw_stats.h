#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zv {

/// The parts of a picture, in the order they are drawn.
enum class DrawPass {
    Gather,
    Shadows,
    Opaque,
    Ink,
    Sky,
    Projectors,
    ContactShadows,
    Blended,
    Particles,
    Effects,
    Highlights,
    Interface,
    Count
};
inline constexpr std::array kDrawPassNames{"gather",  "shadows", "opaque",    "ink",     "sky",        "projectors",
                                           "contact", "blended", "particles", "effects", "highlights", "interface"};
static_assert(kDrawPassNames.size() == static_cast<size_t>(DrawPass::Count));

struct PassCost {
    int Calls = 0;
    int Triangles = 0;
    /// Measured only while passes are timed, which waits for the device at each pass's start and end.
    double Ms = 0;
};

/// One call of a timed picture's meshes.
struct RunCost {
    DrawPass Pass;
    /// The node of its first item.
    std::string First;
    int Items, Triangles;
    /// The shader's features, as bits.
    uint32_t Features;
    double Ms;
};

/// What one picture took.
struct DrawStats {
    int Calls = 0;
    int Triangles = 0;
    /// Drawn into the sun's shadow map, which is kept for many pictures and is not part of the figures above.
    int ShadowTriangles = 0;
    /// Figures' bones sent to the device: once for each figure posed, however many slots and passes draw it.
    int BoneSendings = 0;
    std::array<PassCost, static_cast<size_t>(DrawPass::Count)> Passes{};
};

}  // namespace zv
