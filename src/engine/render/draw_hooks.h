#pragma once

#include "engine/render/flat_painter.h"
#include "engine/render/view.h"

namespace zv {

class Camera;

/// Something drawn flat over the whole screen, in turn with the cameras. Register it with `RenderSystem::Add`.
class ScreenLayer {
public:
    /// It covers the cameras and layers of lower depth, and cameras of the same.
    virtual float ScreenDepth() const = 0;
    virtual void DrawOnScreen(FlatPainter& painter) = 0;

protected:
    ~ScreenLayer() = default;
};

/// Something drawn into each camera's view after the meshes and before the image effects. Register it with
/// `RenderSystem::Add`, and draw only what `view.Shows(layer)`.
class ViewLayer {
public:
    virtual void DrawInView(const View& view, FlatPainter& painter) = 0;

protected:
    ~ViewLayer() = default;
};

/// Something drawn flat over each camera's viewport, after its image effects. Register it with `RenderSystem::Add`.
class CameraLayer {
public:
    virtual void DrawOverCamera(const Camera& camera, FlatPainter& painter) = 0;

protected:
    ~CameraLayer() = default;
};

}  // namespace zv
