#pragma once

namespace zv {

/// What one picture took.
struct DrawStats {
    int Calls = 0;
    int Triangles = 0;
    /// Drawn into the sun's shadow map, which is kept for many pictures and is not part of the figures above.
    int ShadowTriangles = 0;
};

}  // namespace zv
