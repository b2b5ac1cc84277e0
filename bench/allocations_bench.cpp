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

/// Drawn frames of the school at its busiest, arriving with high population, after it has settled in.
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
    state.counters["allocations"] = double(allocations - before) / double(state.iterations());
}
BENCHMARK(SteadyDrawnSchoolFrame)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv
