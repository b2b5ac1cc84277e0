#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/draw_stats.h"
#include "engine/render/image.h"
#include "engine/runtime.h"

namespace zv {

class Window;

/// Draws a scene's cameras and screen layers with OpenGL ES, at `Screen::Size()`. There is one at a time, and it must
/// go before its window does. The game goes on while the rasteriser fills a picture's pixels; they are waited for
/// only where something needs them: a capture, the window, the next picture and the scene's end.
class ScenePainter final : public Painter {
public:
    /// Shows each picture in the window, just before the next is drawn.
    explicit ScenePainter(Window& window);
    /// Keeps the pictures for `ReadPicture`. `open_graphics` is called before the first picture, for an owner that
    /// makes the context only when needed.
    explicit ScenePainter(std::function<void()> open_graphics = {});
    ~ScenePainter() override;

    void Paint(Scene& scene) override;
    bool NeedsPicture(Scene& scene) override;
    /// Only while `SetRehearsing` is on, as it is for a window.
    void Rehearse(Scene& scene) override;
    void SetRehearsing(bool on) { rehearsing_ = on; }
    void ForgetScene() override;

    /// Of the last picture.
    Image ReadPicture();
    void Settle() override;
    const DrawStats& Stats() const { return stats_; }
    /// Times each pass of the pictures that follow, and each call of their meshes, waiting for the device each time.
    static void SetTimingPasses(bool on);
    /// The calls of meshes of the last timed picture.
    static const std::vector<RunCost>& TimedRuns();
    /// Whether the processor is doing a graphics card's work.
    bool IsSoftware();

private:
    class Device;

    Device& GetDevice();
    void WriteCaptures(Scene& scene);
    void PaintReporting(Device& device, Scene& scene);

    Window* window_ = nullptr;
    std::function<void()> open_graphics_;
    std::unique_ptr<Device> device_;
    DrawStats stats_;
    bool rehearsing_;
};

}  // namespace zv
