#pragma once

#include "engine/core/color.h"
#include "engine/render/listed.h"
#include "engine/render/view.h"

namespace zv {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

enum class ClearMode { Skybox, SolidColor, DepthOnly, Nothing };

/// Draws the scene from its node, along the node's forward axis. Image effects are further components on that node.
/// A disabled camera draws nothing and sees nothing, but still converts points and tests bounds.
class Camera : public Listed<Camera> {
public:
    /// Degrees from bottom to top.
    float FieldOfView = 60;
    float NearClip = 0.1f;
    float FarClip = 1000;
    bool Orthographic = false;
    /// Half the height seen.
    float OrthographicSize = 5;

    /// Cameras draw from the lowest depth to the highest.
    float Depth = 0;
    /// The part of the screen or target, 0..1 from the bottom left.
    Rect Viewport{0, 0, 1, 1};
    uint32_t CullingMask = ~0u;
    ClearMode Clear = ClearMode::Skybox;
    Color BackgroundColor{0, 0, 0, 1};
    /// A `Texture::RenderTarget` to draw into in place of the screen.
    TexturePtr Target;
    bool OcclusionCulling = true;

    /// The first enabled camera whose node is tagged "MainCamera", or null.
    static Camera* Main(Scene& scene);

    void ShowLayer(int layer, bool show);
    /// The viewport in pixels.
    Rect PixelArea() const;
    bool HasArea() const { return PixelArea().Width >= 1 && PixelArea().Height >= 1; }
    View GetView() const;
    /// What it would see if it stood elsewhere.
    View ViewFrom(Vec3 position, Quat rotation) const;
    bool CanSee(const Bounds& bounds) const { return GetView().Volume.Intersects(bounds); }

    // Screen points are pixels and viewport points 0..1, both from the bottom left; z is the distance in front of
    // the camera, negative behind it.
    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 viewport) const;
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    /// From the near plane outwards.
    Ray ViewportRay(Vec2 viewport) const;
    Ray ScreenRay(Vec2 screen) const { return ViewportRay(ScreenToViewport(screen)); }

private:
    Vec2 ScreenToViewport(Vec2 screen) const;
    /// Half the width and height seen at that distance.
    Vec2 HalfExtentAt(float distance) const;
};

}  // namespace zv
