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
    /// Fills `shown_` with the dome and the clouds that the view can show, in their order.
    void ChooseClouds(const Mat4& to_clip, Vec2 drift, int clouds);

    Program program_{"sky.vert", "flat.frag"};
    /// The dome, then one slot for each cloud.
    MeshPtr mesh_;
    /// Each cloud's box, before it drifts.
    std::vector<Bounds> cloud_boxes_;
    std::vector<uint32_t> shown_;
    GlObject shown_indices_{GlObject::kBuffer};
};

}  // namespace zv
