#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/render/draw_stats.h"
#include "engine/runtime.h"

namespace zv {

class ScenePainter;
class Window;

struct DriverOptions {
    RuntimeOptions Game;
    glm::ivec2 Size{1280, 720};
    bool DrawEveryFrame = false;
};

/// The processor time that all this process's threads have taken.
double ProcessCpuMs();
/// The processor time of the game's own thread, which also hands every picture to the rasteriser; called from it.
double MainThreadCpuMs();

/// Real time spent since the figures were last reset.
struct DriverStats {
    std::vector<double> SimulationMs;
    std::vector<double> DrawMs;
    /// Summed over the frames, and over the drawn ones.
    PoseWork SimulationWork;
    PoseWork DrawWork;
    /// Summed over the drawn frames.
    std::array<PassCost, static_cast<size_t>(DrawPass::Count)> Passes{};
    /// The processor time of all the game's threads, the rasteriser's among them, when the figures were reset.
    double StartCpuMs = ProcessCpuMs();
    double StartMainCpuMs = MainThreadCpuMs();
};

/// The running game, as a script's commands see it.
class Driver {
public:
    explicit Driver(DriverOptions options);
    ~Driver();

    Runtime& GetRuntime() { return runtime_; }
    Scene& GetScene() { return runtime_.GetScene(); }
    glm::ivec2 Size() const { return options_.Size; }
    /// The node of that name, an active one if there is any. Throws if there is none.
    Node& FindObject(const std::string& name);

    /// Loads the scene and runs its first frame.
    void LoadScene(const std::string& name);
    /// Loads the start scene unless some scene has been loaded.
    void EnsureStarted();
    /// Drawing every frame, as the game does, also rehearses each scene's first picture while it loads.
    void SetDrawEveryFrame(bool draw);
    void RunFrames(int count);
    void RunSeconds(float seconds);
    /// Opens the offscreen window on first use, so that scripts without pictures need no graphics.
    Window& NeedGraphics();
    ScenePainter& GetPainter() { return *painter_; }

    DriverStats Stats;

private:
    DriverOptions options_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<ScenePainter> painter_;
    Runtime runtime_;
};

int FramesIn(float seconds);

}  // namespace zv
