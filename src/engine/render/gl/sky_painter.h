#pragma once

#include "engine/render/environment.h"
#include "engine/render/gl/program.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh.h"

namespace zv {

/// Fills whatever a view left empty with the sky. All its colour is worked out in the vertices.
class SkyPainter {
public:
    SkyPainter();
    void Draw(const Sky& sky, const View& view, const Lighting& lighting);

private:
    Program program_{"sky.vert", "flat.frag"};
    /// The dome, then one slot for each cloud.
    MeshPtr mesh_;
};

}  // namespace zv
