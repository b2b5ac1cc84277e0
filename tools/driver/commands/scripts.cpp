// The players' cutscene scripts that have started in the scene, in the order they started, and whether the game has
// asked to end.

#include "driver/registry.h"
#include "engine/runtime.h"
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

// The game has asked to end, as the finale does when a chaser reaches her.
const Keyword<Condition> kQuit("quit", [](Words&) -> Condition {
    return [](Driver& driver) { return driver.GetRuntime().QuitRequested(); };
});

}  // namespace
}  // namespace zv
