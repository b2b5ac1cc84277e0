/*
 * Registers the `broker` printout, which reads the window's and the drops' scripts from the scene
 * and returns their state as JSON, with keys in the order written.
 */
#include "driver/registry.h"
#include "engine/scene/scene.h"
#include "social/favors/drops_script.h"
#include "social/favors/vuvo_zovi_window_script.h"

namespace zv {
namespace {

/// The broker's window, and the drops bought today; the services bought are in the store.
nlohmann::ordered_json Broker(Driver& driver) {
    const VuvoZoviWindowScript& window = *driver.GetScene().FindFirst<VuvoZoviWindowScript>(Search::All);
    const DropsScript& drops = *driver.GetScene().FindFirst<DropsScript>(Search::All);
    // Made an array at once, so that with nothing bought it prints as [] and not null.
    nlohmann::ordered_json bought = nlohmann::ordered_json::array();
    // Entry 0 is passed over; entries 2 and 5 set give [2,5].
    for (int id = 1; id < drops.Purchased.Size(); ++id) {
        if (drops.Purchased[id]) bought.push_back(id);
    }
    return nlohmann::ordered_json{
        {"orders", window.Orders},          {"delivering", window.Drop}, {"open", window.Open},
        {"angle", ToJson(window.Rotation)}, {"drops_bought", bought},
    };
}

const Keyword<Printout> kBroker("broker", [](Words&) -> Printout { return Broker; });

}  // namespace
}  // namespace zv
