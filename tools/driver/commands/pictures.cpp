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
        WriteFile(std::filesystem::absolute(file), driver.GetPainter().ReadPicture().EncodePng());
    };
});

const Keyword<Action> kLook("look", [](Words& words) -> Action {
    std::optional<RenderSystem::FreeLook> look;
    if (!words.Take("off")) {
        const Vec3 position = words.Vector();
        const float yaw = words.Number();
        look = {position, Euler(words.Number(), yaw, 0)};
    }
    return [look](Driver& driver) {
        driver.EnsureStarted();
        Scene& scene = driver.GetScene();
        if (look && !Camera::Main(scene)) {
            scene.NewNode("FreeCamera").SetTag("MainCamera").Add<Camera>().Depth = -1;
            scene.Awaken();
        }
        scene.GetSystem<RenderSystem>().Look = look;
    };
});

/// `antialias 4` for the pictures that follow.
const Keyword<Action> kAntialias("antialias", [](Words& words) -> Action {
    return [samples = words.Integer()](Driver&) { Screen::SetAntiAliasing(samples); };
});

}  // namespace
}  // namespace zv
