/*
 * Takes pictures of the running scene and sets how they are drawn: from which view, how often and
 * with how much smoothing. A view is read into a function that is called only when the action
 * runs, so one tied to an object uses its position at that moment. The view is then stored in the
 * scene's render system.
 */
#include "driver/registry.h"
#include "engine/render/camera.h"
#include "engine/render/scene_painter.h"
#include "engine/render/screen.h"
#include "engine/storage/files.h"

namespace zv {
namespace {

const Keyword<Action> kShot("shot", [](Words& words) -> Action {
    return [file = words.Text()](Driver& driver) {
        driver.EnsureStarted();
        driver.GetRuntime().Draw();
        // A relative path is resolved when the picture is taken, against the working directory of
        // that moment.
        WriteFile(std::filesystem::absolute(file), driver.GetPainter().ReadPicture().EncodePng());
    };
});

std::function<std::optional<RenderSystem::FreeLook>(Driver&)> ReadView(Words& words) {
    if (words.Take("off")) return [](Driver&) { return std::nullopt; };
    if (words.Take("at")) {
        const std::string name = words.Text();
        return [name, offset = words.Vector()](Driver& driver) {
            const Node& node = driver.FindObject(name);
            // The offset turns with the object, so the same numbers keep to the same side of it
            // whichever way it faces.
            const Vec3 position = node.Position() + node.TransformDirection(offset);
            return RenderSystem::FreeLook{position, LookRotation(node.Position() + kUp - position)};
        };
    }
    const Vec3 position = words.Vector();
    // The script gives yaw before pitch but `Euler` takes pitch first, so yaw has to be read on
    // its own line.
    const float yaw = words.Number();
    return [look = RenderSystem::FreeLook{position, Euler(words.Number(), yaw, 0)}](Driver&) { return look; };
}

const Keyword<Action> kLook("look", [](Words& words) -> Action {
    return [view = ReadView(words)](Driver& driver) {
        driver.EnsureStarted();
        const std::optional<RenderSystem::FreeLook> look = view(driver);
        Scene& scene = driver.GetScene();
        // A free view needs a main camera in the scene, so one is made if there is none.
        if (look && !Camera::Main(scene)) {
            scene.NewNode("FreeCamera").SetTag("MainCamera").Add<Camera>().Depth = -1;
            scene.Awaken();
        }
        scene.GetSystem<RenderSystem>().Look = look;
    };
});

const Keyword<Action> kDraw("draw", [](Words& words) -> Action {
    const bool on = words.Take("on");
    if (!on && !words.Take("off")) throw ScriptError("drawing is on or off");
    return [on](Driver& driver) { driver.SetDrawEveryFrame(on); };
});

/// `antialias 4` for the pictures that follow.
const Keyword<Action> kAntialias("antialias", [](Words& words) -> Action {
    return [samples = words.Integer()](Driver&) { Screen::SetAntiAliasing(samples); };
});

}  // namespace
}  // namespace zv
