#include <benchmark/benchmark.h>

#include "content/figures/skeleton.h"
#include "engine/animation/animation.h"
#include "engine/animation/clip_library.h"
#include "engine/runtime.h"
#include "engine/scripting.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"

namespace zv {
namespace {

/// One frame of a hundred figures with a student's overlays, each asking for its clip by name. The argument is
/// whether all are posed, as if all were in view.
void AnimateCrowd(benchmark::State& state) {
    const TemporaryFolder data;
    Runtime runtime({data.Path()});
    std::vector<Animation*> crowd;
    for (int i = 0; i < 100; ++i) {
        Node& figure = runtime.GetScene().NewNode("Figure");
        BuildSkeleton(figure);
        Animation& animation = *crowd.emplace_back(&figure.Add<Animation>());
        animation.AlwaysAnimate = state.range(0) != 0;
        int layer = 1;
        for (const char* overlay :
             {"f02_angryFace_00", "f02_wet_00", "f02_shy_00", "f02_socialSit_00", "f02_bento_00"}) {
            animation.Overlay(overlay, ++layer);
        }
    }
    for ([[maybe_unused]] auto _ : state) {
        for (Animation* animation : crowd) animation->CrossFade("f02_walk_00");
        runtime.RunFrame();
    }
}
BENCHMARK(AnimateCrowd)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void LoadClips(benchmark::State& state) {
    const TemporaryFolder data;
    const Runtime runtime({data.Path()});
    for ([[maybe_unused]] auto _ : state) {
        const std::optional<std::string> bytes = Assets::Read("clips/clips.bin");
        if (!bytes) return state.SkipWithError("the clips are not baked");
        benchmark::DoNotOptimize(DecodeClips(*bytes));
    }
}
BENCHMARK(LoadClips)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv
