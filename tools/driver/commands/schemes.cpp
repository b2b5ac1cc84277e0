#include "driver/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "social/schemes/schemes_script.h"
#include "state/globals/scheme_globals.h"

namespace zv {
namespace {

/// `print schemes`: the tracked scheme, and by scheme from 1 its stage and whether it was bought; `step` is the
/// line on the game screen.
nlohmann::ordered_json Schemes(Driver& driver) {
    const Ref<SchemesScript> shop = driver.GetScene().FindFirst<SchemesScript>(Search::All);
    if (!shop) throw ScriptError("this scene has no schemes");
    nlohmann::ordered_json stages = nlohmann::ordered_json::array(), unlocked = nlohmann::ordered_json::array();
    for (int scheme = 1; scheme <= shop->SchemeCount(); ++scheme) {
        stages.push_back(SchemeGlobals::GetSchemeStage(scheme));
        unlocked.push_back(SchemeGlobals::GetSchemeUnlocked(scheme));
    }
    return nlohmann::ordered_json{
        {"current", SchemeGlobals::CurrentScheme.Get()},
        {"stages", stages},
        {"unlocked", unlocked},
        {"step", shop->HUDInstructions->Text},
    };
}

const Keyword<Printout> kSchemes("schemes", [](Words&) -> Printout { return Schemes; });

}  // namespace
}  // namespace zv
