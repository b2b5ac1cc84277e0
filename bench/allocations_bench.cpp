#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "app/scene_list.h"
#include "engine/platform/window.h"
#include "engine/render/scene_painter.h"
#include "engine/render/screen.h"
#include "engine/runtime.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"

namespace {

/// Every allocation made through `new` in this program. The graphics driver allocates with malloc, so in a steady
/// frame these are the game's own, and the libraries it calls.
std::atomic<long> allocations{0};

}  // namespace

// The compiler takes the free below for a mismatch with the standard new that these replace.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace zv {
namespace {

/// Ten seconds in, with the first pictures drawn, the lists have grown to their size.
constexpr int kSettlingFrames = 600;
constexpr int kWarmPictures = 30;

/// Frames of the school at its busiest, arriving with high population, after it has settled in: drawn, then only
/// simulated. The drawn count holds what the graphics driver's shader compiler allocates for a view it has not seen.
void SteadyDrawnSchoolFrame(benchmark::State& state) {
    const TemporaryFolder data;
    const Window window(Window::Kind::Offscreen, Screen::Size());
    ScenePainter painter(ScenePainter::Output::Memory);
    Runtime runtime({.DataFolder = data.Path(), .SceneList = GameScenes()});
    runtime.SetPainter(&painter);
    Prefs::SetInt("HighPopulation", 1);
    runtime.LoadScene("SchoolScene");
    for (int frame = 0; frame < kSettlingFrames; ++frame) runtime.RunFrame(frame >= kSettlingFrames - kWarmPictures);

    const long before = allocations;
    for (auto _ : state) runtime.RunFrame(true);
    const auto per_frame = [&](long since) { return double(allocations - since) / double(state.iterations()); };
    state.counters["allocations"] = per_frame(before);
    const long simulated = allocations;
    for (int frame = 0; frame < state.iterations(); ++frame) runtime.RunFrame(false);
    state.counters["simulation_allocations"] = per_frame(simulated);
}
BENCHMARK(SteadyDrawnSchoolFrame)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv
