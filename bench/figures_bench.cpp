/*
 * Measures a crowd of a hundred students twice: once while it is built and dressed, and once while
 * it stands idle. Both benchmarks go through `FillSchool`; the first times it, the second runs it
 * before its loop and times only the frames after it.
 */
#include <benchmark/benchmark.h>

#include "content/figures/student_figure.h"
#include "engine/animation/animation.h"
#include "engine/runtime.h"
#include "engine/scripting.h"
#include "engine/storage/files.h"
#include "school/looks/cosmetic_script.h"
#include "state/tables/json_script.h"

namespace zv {
namespace {

/// Builds both templates, copies a hundred students and dresses them.
void FillSchool(Runtime& runtime) {
    Scene& scene = runtime.GetScene();
    scene.NewNode("JSON").Add<JsonScript>();
    Node* templates[2];
    for (const bool male : {false, true}) {
        templates[male] = &scene.NewTemplate("Student");
        BuildStudentFigure(*templates[male], male).CharacterAnimation->AlwaysAnimate = false;
    }
    for (int id = 1; id <= 100; ++id) {
        // Odd ids copy the male template and even ids the other, each one unit further to the
        // right.
        CosmeticScript& looks = *Instantiate(*templates[id % 2], kRight * static_cast<float>(id)).Get<CosmeticScript>();
        // Ids wrap into 1 to 30: 29 gives 30, 30 gives 1 and 100 gives 11, so several figures
        // share an id.
        looks.StudentID = id % 30 + 1;
        looks.Randomize = true;
    }
    runtime.RunFrame();
}

/// One iteration, since the first pays for every mesh and texture.
void BuildHundredFigures(benchmark::State& state) {
    const TemporaryFolder data;
    Runtime runtime({data.Path()});
    // A second iteration would add another hundred students to the same scene.
    for ([[maybe_unused]] auto _ : state) FillSchool(runtime);
}
BENCHMARK(BuildHundredFigures)->Iterations(1)->Unit(benchmark::kMillisecond);

void HundredIdleFigures(benchmark::State& state) {
    const TemporaryFolder data;
    Runtime runtime({data.Path()});
    FillSchool(runtime);
    for ([[maybe_unused]] auto _ : state) runtime.RunFrame();
}
BENCHMARK(HundredIdleFigures)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zv
