/*
 * Times the drawing of one stage set under seven variants, each switching one feature of the
 * picture or moving the eye. All variants share the same set-up: build the scene, place the
 * camera, set effects, light and anti-aliasing, then run one full frame before the clock starts.
 * The timed loop calls `Draw` alone, so simulation is not part of the result.
 */
#include <benchmark/benchmark.h>

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/image_effects.h"
#include "engine/render/light.h"
#include "engine/render/scene_painter.h"
#include "engine/render/screen.h"
#include "engine/render/stage_set.h"
#include "engine/storage/files.h"

namespace zv {
namespace {

enum class Variant { Plain, NoShadows, Bloom, Dread, Multisampled, Indoors, TurningSun };

/// One picture of a crowd before a three-floor building. The CPU column adds up all the rasteriser's threads.
void BusyPicture(benchmark::State& state, Variant variant) {
    const TemporaryFolder data;
    const Window window(Window::Kind::Offscreen, Screen::Size());
    ScenePainter painter;
    Runtime runtime({data.Path()});
    runtime.SetPainter(&painter);
    Scene& scene = runtime.GetScene();
    BuildStageSet(scene, 100);

    // Indoors puts the eye at height 5.6 and turns it; every other variant looks from z = -41 at
    // head height.
    Node& eye = variant == Variant::Indoors ? scene.NewNode("Eye", {1, 5.6f, 9}, {8, 140, 0})
                                            : scene.NewNode("Eye", {1, 1.6f, -41});
    eye.Add<Camera>();
    // The component is present in every variant and merely disabled where bloom is not wanted.
    eye.Add<Bloom>().SetEnabled(variant == Variant::Bloom || variant == Variant::Dread);
    if (variant == Variant::Dread) {
        Vignette& vignette = eye.Add<Vignette>();
        vignette.Intensity = vignette.ChromaticAberration = 3;
        vignette.Blur = eye.Add<SelectiveGrayscale>().Desaturation = 0.6f;
    }
    // The light comes from `BuildStageSet`, which therefore has to run before this.
    Light& sun = *scene.FindFirst<Light>();
    sun.Shadows = variant != Variant::NoShadows;
    // Set to 0 as well as to 4, because the setting belongs to `Screen` and not to the objects
    // made here.
    Screen::SetAntiAliasing(variant == Variant::Multisampled ? 4 : 0);

    runtime.RunFrame(true);
    for ([[maybe_unused]] auto _ : state) {
        // Turning about the world's vertical axis gives each picture a new light direction.
        if (variant == Variant::TurningSun) sun.GetNode().Rotate({0, 2, 0}, Space::World);
        runtime.Draw();
    }
    state.counters["calls"] = painter.Stats().Calls;
    state.counters["triangles"] = painter.Stats().Triangles;
    state.counters["shadow_triangles"] = painter.Stats().ShadowTriangles;
}

void Timed(benchmark::internal::Benchmark* benchmark) {
    // Process CPU time takes in threads other than the one running the loop, while real time
    // decides how many iterations are run.
    benchmark->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

BENCHMARK_CAPTURE(BusyPicture, plain, Variant::Plain)->Apply(Timed);
BENCHMARK_CAPTURE(BusyPicture, no_shadows, Variant::NoShadows)->Apply(Timed);
BENCHMARK_CAPTURE(BusyPicture, bloom, Variant::Bloom)->Apply(Timed);
BENCHMARK_CAPTURE(BusyPicture, dread, Variant::Dread)->Apply(Timed);
BENCHMARK_CAPTURE(BusyPicture, multisampled, Variant::Multisampled)->Apply(Timed);
BENCHMARK_CAPTURE(BusyPicture, indoors, Variant::Indoors)->Apply(Timed);
BENCHMARK_CAPTURE(BusyPicture, turning_sun, Variant::TurningSun)->Apply(Timed);

}  // namespace
}  // namespace zv
