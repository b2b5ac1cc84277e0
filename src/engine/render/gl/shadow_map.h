#pragma once

#include "engine/render/gl/mesh_painter.h"

namespace zv {

class Light;

/// The sun's view of the large, still things around the camera. It is drawn again only when the sun has turned, the
/// camera has gone some way or those things have changed.
class ShadowMap {
public:
    /// Changes the bound target if it has to draw.
    const ShadowLookup& Update(const Light& sun, const View& view, DrawList& list, MeshPainter& painter);

private:
    /// Fills `casters_`, and gives a number that changes when they do.
    uint64_t FindCasters(const View& view, DrawList& list);
    void Draw(DrawList& list, MeshPainter& painter);
    void Bind();

    GlObject texture_, framebuffer_;
    ShadowLookup lookup_;
    std::vector<KeptRenderers::Found> candidates_;
    std::vector<Renderer*> casters_;
    DrawItems items_;

    Vec3 sunlight_;
    Vec3 centre_;
    float range_ = 0;
    uint64_t signature_ = 0;
};

}  // namespace zv
