// The players' cutscene scripts that have started in the scene, in the order they started.

#include "driver/registry.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "modding/script/cutscene_module.h"

namespace zv {
namespace {

const Keyword<Printout> kScripts("scripts", [](Words&) -> Printout {
    return [](Driver& driver) -> nlohmann::ordered_json {
        nlohmann::ordered_json scripts = nlohmann::ordered_json::array();
        for (const qz_CutsceneModule* script : driver.GetScene().FindAll<qz_CutsceneModule>(Search::All)) {
            scripts.push_back({{"host", script->GetNode().Name()},
                               {"first", script->FileLines.empty() ? "" : script->FileLines.front()},
                               {"line", script->CurrentCommand},
                               {"running", script->CutsceneStarted}});
        }
        return scripts;
    };
});

}  // namespace
}  // namespace zv
