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

/// `event "NODE" STATUS`: the event on that object is idle, armed, running or over.
const Keyword<Condition> kEvent("event", [](Words& words) -> Condition {
    std::string name = words.Text(), status = words.Text();
    if (std::ranges::find(kStatusNames, status) == std::end(kStatusNames))
        throw ScriptError("no event is \"{}\"", status);
    return [name = std::move(name), status = std::move(status)](Driver& driver) {
        const Ref<EventScript> event = driver.FindObject(name).Get<EventScript>();
        if (!event) throw Error("\"{}\" holds no event", name);
        return kStatusNames[static_cast<int>(event->Status())] == status;
    };
});

}  // namespace
}  // namespace zv
