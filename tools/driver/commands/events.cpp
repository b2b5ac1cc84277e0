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

/// `event "NODE" STATUS` or `event "NODE" PHASE`: the event on that node is armed, running or over, or at that phase.
const Keyword<Condition> kEventAt("event", [](Words& words) -> Condition {
    const std::string node = words.Text();
    const std::string wanted = words.Text();
    return [node, wanted](Driver& driver) {
        for (const EventScript* event : driver.GetScene().FindAll<EventScript>(Search::All)) {
            if (event->GetNode().Name() != node) continue;
            return wanted == kStatusNames[static_cast<int>(event->Status())] ||
                   wanted == std::to_string(event->CurrentPhase());
        }
        throw ScriptError("there is no event on \"{}\"", node);
    };
});

}  // namespace
}  // namespace zv
