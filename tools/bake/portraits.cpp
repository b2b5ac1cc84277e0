// Runs the portrait studio and puts its pictures into the packaged folder: zelvire-bake-portraits FOLDER

#include "content/day/portrait_scene.h"
#include "engine/core/diagnostics.h"
#include "engine/platform/window.h"
#include "engine/render/scene_painter.h"
#include "engine/render/screen.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/storage.h"

namespace zv {
namespace {

// Shared by the window and the screen, so the two agree.
constexpr glm::ivec2 kPortraitSize{320, 320};
constexpr int kSamples = 4;

// Takes the pictures in a temporary data folder and copies them out at the end, so a run that
// fails earlier leaves the packaged portraits as they were.
void Bake(const std::filesystem::path& packaged) {
    const TemporaryFolder data;
    // Locals are destroyed in reverse order: the window outlives the painter, and the painter
    // outlives the runtime that holds a pointer to it.
    const Window window(Window::Kind::Offscreen, kPortraitSize);
    ScenePainter painter;
    Runtime runtime(
        {.DataFolder = data.Path(), .PackagedFolder = packaged, .SceneList = {{"PortraitScene", BuildPortraitScene}}});
    Screen::SetSize(kPortraitSize);
    Screen::SetAntiAliasing(kSamples);
    runtime.SetPainter(&painter);
    runtime.LoadScene("PortraitScene");

    // The studio switches itself off when it is done.
    do {
        runtime.RunFrame();
        // Checked before the loop's own condition, so a failure in the studio's last frame still
        // counts. The limit of 60 seconds ends a studio that never finishes.
        if (ProblemCount(Problem::Failure) > 0 || Time::UnscaledNow() > 60)
            throw Error("The portraits could not be taken.");
    } while (runtime.GetScene().Find("StudentManager"));

    using enum std::filesystem::copy_options;
    // Portraits of the same name are replaced, while others already in the folder stay.
    std::filesystem::copy(Storage::OverlayFolder() / "Portraits", packaged / "Portraits",
                          recursive | overwrite_existing);
}

}  // namespace
}  // namespace zv

int main(int argc, char** argv) {
    try {
        if (argc != 2) throw zv::Error("Usage: zelvire-bake-portraits FOLDER");
        zv::Bake(argv[1]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
