/*
 * Turns the figures that Driver::RunFrames gathers into one JSON printout, and lets a script clear
 * them. The reset replaces only the driver's own figures, so means and percentiles cover the
 * frames run since then. The painter's counts, the load time, the memory sizes and the problem
 * counts are read from their sources when printed, and the reset does not touch them.
 */
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <numeric>

#include "driver/registry.h"
#include "engine/render/scene_painter.h"

namespace zv {
namespace {

double Mean(const std::vector<double>& samples) {
    return samples.empty() ? 0 : std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size());
}

double Percentile99(std::vector<double> samples) {
    // Besides giving 0 for no samples, this keeps the unsigned size() - 1 below from wrapping
    // round.
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    // The index rounds down: 100 samples give 99 * 99 / 100 = 98, the second largest, and a single
    // sample gives itself.
    return samples[(samples.size() - 1) * 99 / 100];
}

double ResidentMegabytes() {
    long total_pages = 0;
    long resident_pages = 0;
    // The file counts in pages, hence the page size below. If it can't be read, both counts stay
    // 0.
    std::ifstream("/proc/self/statm") >> total_pages >> resident_pages;
    return static_cast<double>(resident_pages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// What the game holds of what it allocated, without the gaps between: unlike the resident size, it does not wander
/// with the allocator's luck, so it shows growth from one load to the next. 0 where the allocator does not say.
double HeapMegabytes() {
#ifdef __GLIBC__
    const struct mallinfo2 heap = mallinfo2();
    // Blocks that the allocator maps separately, as it does large ones, are not in uordblks, so
    // hblkhd is added.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
#else
    return 0;
#endif
}

/// A count's mean over the frames whose times are listed.
double PerFrame(uint64_t count, const std::vector<double>& frames) {
    return frames.empty() ? 0 : static_cast<double>(count) / static_cast<double>(frames.size());
}

const Keyword<Action> kReset("reset", [](Words& words) -> Action {
    if (!words.Take("stats")) throw ScriptError("only stats can be reset");
    // Assigning a fresh value runs the member initialisers again, so the starting processor times
    // are also taken anew.
    return [](Driver& driver) { driver.Stats = {}; };
});

const Keyword<Printout> kStats("stats", [](Words&) -> Printout {
    return [](Driver& driver) -> nlohmann::ordered_json {
        // Draw figures are divided by the drawn frames alone, and are 0 if none was drawn.
        return {
            {"frames", driver.Stats.SimulationMs.size()},
            {"sim_ms_mean", Mean(driver.Stats.SimulationMs)},
            {"sim_ms_p99", Percentile99(driver.Stats.SimulationMs)},
            {"draw_ms_mean", Mean(driver.Stats.DrawMs)},
            {"sim_posings_mean", PerFrame(driver.Stats.SimulationWork.Posings, driver.Stats.SimulationMs)},
            {"sim_invalidations_mean", PerFrame(driver.Stats.SimulationWork.Invalidations, driver.Stats.SimulationMs)},
            {"draw_posings_mean", PerFrame(driver.Stats.DrawWork.Posings, driver.Stats.DrawMs)},
            {"draw_invalidations_mean", PerFrame(driver.Stats.DrawWork.Invalidations, driver.Stats.DrawMs)},
            {"draw_calls", driver.GetPainter().Stats().Calls},
            {"triangles", driver.GetPainter().Stats().Triangles},
            {"shadow_triangles", driver.GetPainter().Stats().ShadowTriangles},
            {"bone_sendings", driver.GetPainter().Stats().BoneSendings},
            {"load_ms", driver.GetRuntime().Cost().LoadMs},
            {"rss_mb", ResidentMegabytes()},
            {"heap_mb", HeapMegabytes()},
            {"failures", ProblemCount(Problem::Failure)},
            {"missing", ProblemCount(Problem::Missing)},
            {"unwired", ProblemCount(Problem::Unwired)},
            {"pending", ProblemCount(Problem::Pending)},
        };
    };
});

}  // namespace
}  // namespace zv
