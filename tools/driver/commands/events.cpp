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

// `event "NODE" armed|running|over|idle`: the event on that object stands so.
const Keyword<Condition> kEventStatus("event", [](Words& words) -> Condition {
    std::string name = words.Text(), wanted = words.Text();
    const auto* found = std::ranges::find(kStatusNames, wanted);
    if (found == std::end(kStatusNames)) throw ScriptError("event takes idle, armed, running or over");
    const auto status = static_cast<EventStatus>(found - std::begin(kStatusNames));
    return [name = std::move(name), status](Driver& driver) {
        const Ref<EventScript> event = driver.FindObject(name).Get<EventScript>();
        if (!event) throw ScriptError("\"{}\" holds no event", name);
        return event->Status() == status;
    };
});

}  // namespace
}  // namespace zv
