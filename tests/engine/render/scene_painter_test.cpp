#include <GLES3/gl3.h>

#include <functional>
#include <memory>

#include "engine/platform/window.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "support/picture_test.h"

namespace zv {
namespace {

// Enough glass over the whole picture that the rasteriser is still filling it well after it was asked to.
constexpr int kPanes = 100;

/// Whether the device has done all it was asked, without waiting for it.
bool DeviceIsIdle() {
    const GLsync probe = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    const GLenum state = glClientWaitSync(probe, 0, 0);
    glDeleteSync(probe);
    return state == GL_ALREADY_SIGNALED || state == GL_CONDITION_SATISFIED;
}

class ScenePainterTest : public EngineTest {
protected:
    ScenePainterTest() {
        GetScene().NewNode("MainCamera", {0, 0, -1}).SetTag("MainCamera").Add<Camera>().Clear = ClearMode::SolidColor;
        const auto pane = MeshBuilder().Panel(kZero, Vec2(8)).Build();
        for (int i = 0; i < kPanes; ++i) {
            GetScene()
                .NewNode("Pane", {0, 0, 1})
                .Add<MeshRenderer>(pane, Material{.Shader = Shader::UnlitTransparent, .Tint = kRed.WithAlpha(0.5f)});
        }
    }
};

// In memory and for the window alike, the game goes on while a picture's pixels are filled, and whatever reads them
// gets them finished.
TEST_F(ScenePainterTest, APictureIsFilledWhileTheGameGoesOnAndIsReadWhole) {
    struct Case {
        const char* Name;
        std::function<std::unique_ptr<ScenePainter>()> Make;
    };
    for (const Case& test : {Case{"memory", [] { return std::make_unique<ScenePainter>([] { NeedGraphics(); }); }},
                             Case{"window", [] { return std::make_unique<ScenePainter>(NeedGraphics()); }}}) {
        const std::unique_ptr<ScenePainter> painter = test.Make();
        GetRuntime().SetPainter(painter.get());
        for (int picture = 0; picture < 2; ++picture) {
            GetRuntime().RunFrame(true);
            EXPECT_FALSE(DeviceIsIdle()) << test.Name << " " << picture;
        }
        EXPECT_TRUE(Resembles(ColorAt(painter->ReadPicture(), 0.5f, 0.5f), kRed)) << test.Name;
        GetRuntime().SetPainter(nullptr);
    }
}

}  // namespace
}  // namespace zv
