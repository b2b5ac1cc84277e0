#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "allocation_count.h"
#include "app/scene_list.h"
#include "engine/platform/window.h"
#include "engine/render/scene_painter.h"
#include "engine/render/screen.h"
#include "engine/runtime.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"

namespace zv {
namespace {

/// Ten seconds in, with the first pictures drawn, the lists have grown to their size.
constexpr int kSettlingFrames = 600;
constexpr int kWarmPictures = 30;
/// How many ways of allocating ZELVIRE_ALLOCATION_STACKS writes out: the game's, or with "driver" the driver's.
constexpr int kPrintedStacks = 256;

/// Frames of the school at its busiest, arriving with high population, after it has settled in: drawn, then only
/// simulated. The graphics driver's allocations, such as its shader compiler's for a view it has not seen, are
/// counted apart; the game's own must be none.
void SteadyDrawnSchoolFrame(benchmark::State& state) {
    const TemporaryFolder data;
    const Window window(Window::Kind::Offscreen, Screen::Size());
    ScenePainter painter;
    Runtime runtime({.DataFolder = data.Path(), .SceneList = GameScenes()});
    runtime.SetPainter(&painter);
    Prefs::SetInt("HighPopulation", 1);
    runtime.LoadScene("SchoolScene");
    for (int frame = 0; frame < kSettlingFrames; ++frame) runtime.RunFrame(frame >= kSettlingFrames - kWarmPictures);

    const char* stacks = std::getenv("ZELVIRE_ALLOCATION_STACKS");
    bench::StartCountingAllocations(stacks && std::string_view(stacks) == "driver");
    for (auto _ : state) runtime.RunFrame(true);
    const bench::AllocationCount drawn = bench::StopCountingAllocations();
    if (stacks) {
        std::fprintf(stderr, "drawn frames: %ld by the game, %ld by the driver\n", drawn.Game, drawn.Driver);
        bench::PrintKeptAllocations(kPrintedStacks);
    }
    bench::StartCountingAllocations();
    for (int frame = 0; frame < state.iterations(); ++frame) runtime.RunFrame(false);
    const bench::AllocationCount simulated = bench::StopCountingAllocations();

    const auto per_frame = [&](long count) { return double(count) / double(state.iterations()); };
    state.counters["game_allocations"] = per_frame(drawn.Game);
    state.counters["driver_allocations"] = per_frame(drawn.Driver);
    state.counters["simulation_allocations"] = per_frame(simulated.Game + simulated.Driver);
    if (drawn.Game + simulated.Game > 0) state.SkipWithError("the game allocated in a steady frame");
}
BENCHMARK(SteadyDrawnSchoolFrame)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv
