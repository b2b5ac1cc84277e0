#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/draw_hooks.h"
#include "engine/scene/component.h"

namespace zv {

class Camera;
class Label;
class Widget;

/// Draws the widgets below its node on the screen, while its camera is on and in that camera's turn.
/// It is 1080 units high and as wide as the screen's shape makes it, with the origin in the middle and y up.
class Canvas : public Component, public ScreenLayer {
public:
    static constexpr float kHeight = 1080;
    static constexpr float kMetresPerUnit = 0.001f;

    WIRED(Camera, Viewer);

    /// Makes an orthographic camera of that name and depth, and returns the canvas in front of it.
    static Canvas& Create(Scene& scene, std::string_view camera_name, float depth, int layer);
    /// 1440 at 4:3, 1920 at 16:9, 2400 at 20:9.
    static float Width();

    /// Visits each widget that shows, in drawing order, with the alpha of the panels above it and their clip in pixels.
    using Visitor = std::function<void(const Widget&, const Mat4& to_pixels, float alpha, const Rect& clip)>;
    void VisitShown(const Visitor& visit) const;

    float ScreenDepth() const override;
    void DrawOnScreen(FlatPainter& painter) override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Draws the widgets below its node in the world, for the cameras that see the node's layer. The node's scale turns
/// their units into metres.
class WorldCanvas : public Component, public ViewLayer {
public:
    /// Otherwise it reads the right way round when seen along its forward axis.
    bool FacesCamera = false;
    bool ShowsThroughWalls = false;
    float CullDistance = 40;

    /// Visits each widget that shows in the view, in drawing order, with the pixels that a unit of it covers.
    using Visitor = std::function<void(const Widget&, const Mat4& to_world, float alpha, float scale)>;
    void VisitShown(const View& view, const Visitor& visit) const;

    void DrawInView(const View& view, FlatPainter& painter) override;
    void OnEnable() override;
    void OnDisable() override;
};

/// The texts that a player could read now, fades over them aside. It needs no graphics.
std::vector<std::string> ShownTexts(Scene& scene);

}  // namespace zv
