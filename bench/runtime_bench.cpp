/*
 * Measures two basic costs of the runtime: a frame over many nodes of which few have behaviour,
 * and the copying of one large template. Each runs a frame before its loop, so first-frame work
 * stays out of the result.
 */
#include <benchmark/benchmark.h>

#include "engine/runtime.h"
#include "engine/scripting.h"
#include "engine/storage/files.h"

namespace zv {
namespace {

class Ticker : public Behaviour {
public:
    Ref<Node> Target;
    float Timer = 0;

    void Update() override { Timer += Time::Delta(); }
};

void FrameOf20000NodesAnd2000Behaviours(benchmark::State& state) {
    const TemporaryFolder data;
    Runtime runtime({data.Path()});
    for (int i = 0; i < 2000; ++i) {
        Node& node = runtime.GetScene().NewNode("Ticker");
        node.Add<Ticker>();
        // Ten bare children each make 20,000 idle nodes beside the 2,000 that tick.
        for (int child = 0; child < 10; ++child) node.AddChild("Idle");
    }
    runtime.RunFrame();
    for ([[maybe_unused]] auto _ : state) runtime.RunFrame();
}
BENCHMARK(FrameOf20000NodesAnd2000Behaviours)->Unit(benchmark::kMillisecond);

void CopyOf300Nodes(benchmark::State& state) {
    const TemporaryFolder data;
    Runtime runtime({data.Path()});
    std::vector<Node*> nodes = {&runtime.GetScene().NewTemplate("Figure")};
    for (int i = 1; i < 300; ++i) {
        // The parent of node 7 is node 2; `i / 3` is always below `i`, so the parent exists
        // already.
        nodes.push_back(&nodes[i / 3]->AddChild(fmt::format("Bone{}", i)));
        // Every tenth node refers to another node of the same template, so the copy includes
        // references as well as plain nodes.
        if (i % 10 == 0) nodes.back()->Add<Ticker>().Target = nodes[i / 2];
    }
    runtime.RunFrame();
    for ([[maybe_unused]] auto _ : state) {
        Instantiate(*nodes.front()).Destroy();
        state.PauseTiming();
        // Runs with the clock stopped, so that the frame after `Destroy` is not charged to the
        // copy.
        runtime.RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(CopyOf300Nodes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv
