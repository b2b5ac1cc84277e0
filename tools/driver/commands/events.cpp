#include <algorithm>

#include "driver/registry.h"
#include "engine/scene/scene.h"
#include "social/events/event_script.h"

namespace zv {
namespace {

constexpr const char* kStatusNames[] = {"idle", "armed", "running", "over"};

/// `print events`: each scheduled event of the scene by class, with its phase and whether it is armed, running or
/// over ("idle" is one that is not armed today).
nlohmann::ordered_json Events(Driver& driver) {
    auto events = nlohmann::ordered_json::array();
    for (const EventScript* event : driver.GetScene().FindAll<EventScript>(Search::All)) {
        events.push_back({
            {"event", event->Kind().Name},
            {"node", event->GetNode().Name()},
            {"phase", event->CurrentPhase()},
            {"status", kStatusNames[static_cast<int>(event->Status())]},
        });
    }
    return events;
}

const Keyword<Printout> kEvents("events", [](Words&) -> Printout { return Events; });

/// `event "NODE" STATUS` or `event "NODE" PHASE`: the event on that node, active or not, is idle, armed, running or
/// over, or at that phase.
const Keyword<Condition> kEvent("event", [](Words& words) -> Condition {
    std::string node = words.Text(), wanted = words.Text();
    const bool phase = !wanted.empty() && std::ranges::all_of(wanted, [](char c) { return c >= '0' && c <= '9'; });
    if (!phase && std::ranges::find(kStatusNames, wanted) == std::end(kStatusNames))
        throw ScriptError("no event is \"{}\"", wanted);
    return [node = std::move(node), wanted = std::move(wanted), phase](Driver& driver) {
        for (const EventScript* event : driver.GetScene().FindAll<EventScript>(Search::All)) {
            if (event->GetNode().Name() != node) continue;
            return phase ? std::to_string(event->CurrentPhase()) == wanted
                         : kStatusNames[static_cast<int>(event->Status())] == wanted;
        }
        throw ScriptError("there is no event on \"{}\"", node);
    };
});

}  // namespace
}  // namespace zv
