#include <benchmark/benchmark.h>

#include "engine/runtime.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "modding/script/cutscene_module.h"

namespace zv {
namespace {

constexpr int kLinesAFrame = 1000;

/// A batch of set-up lines as players write them: stored values, random ranges, conditions, comments and blanks. The
/// closing jump ends each frame's batch and starts the next one from the top.
std::vector<std::string> BatchScript() {
    std::vector<std::string> lines = {"label:top", "OneFrame:true"};
    const char* kinds[] = {"PrefInt:Counter:?",
                           "IntRange:0:10",
                           "FloatRange:0:1",
                           "PrefFloat:Share:?",
                           "if:ppInt:Counter:-1",
                           "# a comment",
                           "",
                           "PrefString:Name:Ink",
                           "if:Atmosphere:9"};
    for (int n = 0; n < kLinesAFrame; ++n) lines.emplace_back(kinds[n % std::size(kinds)]);
    lines.emplace_back("jmp:top");
    return lines;
}

// One frame's batch of 1,000 lines (and the three that frame it), run by the interpreter.
void ScriptBatchOf1000Lines(benchmark::State& state) {
    const TemporaryFolder data;
    Runtime runtime({data.Path()});
    auto& module = runtime.GetScene().NewNode("Host").Add<qz_CutsceneModule>();
    module.Begin(BatchScript());
    runtime.RunFrame();
    for ([[maybe_unused]] auto _ : state) module.Update();
    if (module.CurrentCommand != 0 || !module.CutsceneStarted) state.SkipWithError("the batch did not loop");
    state.SetItemsProcessed(state.iterations() * (kLinesAFrame + 3));
}
BENCHMARK(ScriptBatchOf1000Lines)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zv
