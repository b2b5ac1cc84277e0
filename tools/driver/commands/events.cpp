#include <optional>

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

/// `event "NODE" STATUS [PHASE]`: the scheduled event on that node is idle, armed, running or over, at that phase if
/// one is given.
const Keyword<Condition> kEvent("event", [](Words& words) -> Condition {
    const std::string node = words.Text(), status = words.Text();
    const std::optional<int> phase = words.Left() > 0 ? std::optional(words.Integer()) : std::nullopt;
    return [node, status, phase](Driver& driver) {
        const Ref<Node> found = driver.GetScene().Find(node);
        const Ref<EventScript> event = found ? found->Get<EventScript>() : nullptr;
        if (!event) throw ScriptError("there is no event on \"{}\"", node);
        return kStatusNames[static_cast<int>(event->Status())] == status && (!phase || event->CurrentPhase() == *phase);
    };
});

}  // namespace
}  // namespace zv
