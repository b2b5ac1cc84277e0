/*
 * Times how fast the canvas skips what is not shown. The widgets are made and one frame is run
 * beforehand, so the loop measures the visit alone.
 */
#include <benchmark/benchmark.h>

#include "content/ui/interface.h"
#include "engine/render/camera.h"
#include "engine/runtime.h"
#include "engine/storage/files.h"
#include "engine/ui/canvas.h"

namespace zv {
namespace {

/// Finding what to draw among sixty closed screens of a hundred widgets each and a thousand disabled labels.
void WalkMostlyHiddenInterface(benchmark::State& state) {
    const TemporaryFolder data;
    Runtime runtime({.DataFolder = data.Path()});
    const Interface& screen = InterfaceOf(runtime.GetScene());
    for (int window = 0; window < 60; ++window) {
        Panel& panel = screen.Windows.Panel("Window");
        for (int i = 0; i < 100; ++i) Ui(panel).Text("An entry");
        // Window 0 keeps full alpha and the other 59 get none, so the visit has both kinds to deal
        // with.
        panel.SetAlpha(window == 0 ? 1 : 0);
    }
    // These are hidden by being disabled rather than by a transparent panel.
    for (int i = 0; i < 1000; ++i) screen.Hud.Text("A prompt").SetEnabled(false);
    runtime.RunFrame();

    const Canvas& canvas = *screen.UICamera.GetNode().GetInChildren<Canvas>();
    for ([[maybe_unused]] auto _ : state) {
        int shown = 0;
        canvas.VisitShown([&](const Widget&, const Mat4&, float, const Rect&) { ++shown; });
        // Using the count keeps the compiler from dropping the visit.
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(WalkMostlyHiddenInterface)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zv
