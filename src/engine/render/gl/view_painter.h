#pragma once

#include "engine/render/gl/gl_flat_painter.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/gl/sky_painter.h"

namespace zv {

class Camera;

/// Draws the world as one camera sees it, up to its image effects.
class ViewPainter {
public:
    explicit ViewPainter(GlFlatPainter& flat) : flat_(flat) {}

    void BeginPicture(Scene& scene);
    /// Finds what the view shows and brings the shadows up to date. False if it shows no mesh.
    bool Prepare(const Camera& camera, const View& view, int& coarseness);
    /// Clears and draws into that area of the bound target.
    void Draw(const Camera& camera, const PixelRect& area);
    void DrawHighlights();
    void ForgetScene();

private:
    void DrawProjectors();
    void DrawContactShadows(const PixelRect& area);
    void DrawParticlesAndLayers(const PixelRect& area);
    void CollectHighlighted(const Node& node);

    GlFlatPainter& flat_;
    DrawList list_;
    MeshPainter meshes_{list_.Pool()};
    ShadowMap shadow_map_;
    SkyPainter sky_;
    DrawItems chosen_;

    Scene* scene_ = nullptr;
    View view_;
    Lighting lighting_;
    ShadowLookup shadows_;
};

}  // namespace zv
