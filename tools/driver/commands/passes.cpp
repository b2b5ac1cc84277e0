/*
 * Switches the timing of draw passes on or off, and prints what drawing cost. The printout
 * combines the sums gathered in the driver's statistics with the single runs kept by the painter.
 * Costs by pass are averages over pictures, while CPU times are averages over simulated frames.
 */
#include <fmt/core.h>

#include "driver/registry.h"
#include "engine/render/scene_painter.h"

namespace zv {
namespace {

/// The costliest calls of meshes shown by `print passes`.
constexpr size_t kRunsShown = 25;

const Keyword<Action> kPasses("passes", [](Words& words) -> Action {
    const bool on = words.Take("timed");
    if (!on && !words.Take("untimed")) throw ScriptError("passes are timed or untimed");
    return [on](Driver&) { ScenePainter::SetTimingPasses(on); };
});

const Keyword<Printout> kPassesPrintout("passes", [](Words&) -> Printout {
    return [](Driver& driver) -> nlohmann::ordered_json {
        // At least 1, so that a printout before the first picture does not divide by zero. 300
        // calls over 10 pictures print as 30.
        const double pictures = std::max<double>(driver.Stats.DrawMs.size(), 1);
        nlohmann::ordered_json passes = nlohmann::ordered_json::object();
        for (size_t pass = 0; pass < driver.Stats.Passes.size(); ++pass) {
            const PassCost& sum = driver.Stats.Passes[pass];
            passes[kDrawPassNames[pass]] = {
                {"calls", sum.Calls / pictures}, {"triangles", sum.Triangles / pictures}, {"ms", sum.Ms / pictures}};
        }
        // Sorted and cut as a local list, costliest first; these times are not divided by the
        // number of pictures.
        std::vector<RunCost> runs = ScenePainter::TimedRuns();
        std::ranges::sort(runs, std::greater{}, &RunCost::Ms);
        // Checked first, as `resize` would pad a shorter list with empty runs.
        if (runs.size() > kRunsShown) runs.resize(kRunsShown);
        nlohmann::ordered_json costliest = nlohmann::ordered_json::array();
        for (const RunCost& run : runs) {
            costliest.push_back({{"pass", kDrawPassNames[static_cast<size_t>(run.Pass)]},
                                 {"first", run.First},
                                 {"items", run.Items},
                                 {"triangles", run.Triangles},
                                 {"features", fmt::format("{:#x}", run.Features)},
                                 {"ms", run.Ms}});
        }
        // Pictures and simulated frames are counted apart, so this divisor can differ from the one
        // above.
        const double frames = std::max<double>(driver.Stats.SimulationMs.size(), 1);
        return {{"pictures", driver.Stats.DrawMs.size()},
                {"cpu_ms_per_frame", (ProcessCpuMs() - driver.Stats.StartCpuMs) / frames},
                {"main_cpu_ms_per_frame", (MainThreadCpuMs() - driver.Stats.StartMainCpuMs) / frames},
                {"passes", passes},
                {"costliest_calls", costliest}};
    };
});

}  // namespace
}  // namespace zv
