#include <algorithm>
#include <optional>
#include <string>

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

/// `event "NODE" STATUS [PHASE]` or `event "NODE" PHASE`: the event on that node, active or not, is idle, armed,
/// running or over, at that phase if one is given.
const Keyword<Condition> kEvent("event", [](Words& words) -> Condition {
    std::string node = words.Text(), first = words.Text();
    const auto is_number = [](std::string_view word) {
        return !word.empty() &&
               std::ranges::all_of(word.substr(word[0] == '-'), [](char c) { return c >= '0' && c <= '9'; });
    };
    std::optional<std::string> status;
    std::optional<int> phase;
    if (is_number(first)) {
        phase = std::stoi(first);
    } else {
        if (std::ranges::find(kStatusNames, first) == std::end(kStatusNames))
            throw ScriptError("no event is \"{}\"", first);
        status = std::move(first);
        if (words.Left() > 0) phase = words.Integer();
    }
    return [node = std::move(node), status = std::move(status), phase](Driver& driver) {
        for (const EventScript* event : driver.GetScene().FindAll<EventScript>(Search::All)) {
            if (event->GetNode().Name() != node) continue;
            return (!status || kStatusNames[static_cast<int>(event->Status())] == *status) &&
                   (!phase || event->CurrentPhase() == *phase);
        }
        throw ScriptError("there is no event on \"{}\"", node);
    };
});

}  // namespace
}  // namespace zv
