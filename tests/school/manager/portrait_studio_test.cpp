#include "content/day/portrait_scene.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/transforms.h"
#include "school/looks/cosmetic_script.h"
#include "school/manager/student_manager_script.h"
#include "support/engine_test.h"

namespace zv {
namespace {

void BuildSmallStudio(Scene& scene) {
    BuildPortraitScene(scene);
    scene.FindFirst<StudentManagerScript>(Search::All)->StudentsTotal = 3;
}

class PortraitStudioTest : public EngineTest {
protected:
    PortraitStudioTest() {
        Restart({{"SmallStudio", BuildSmallStudio}});
        GetRuntime().LoadScene("SmallStudio");
    }
};

TEST_F(PortraitStudioTest, PhotographsEveryoneInTurnTheLastTwiceAndCloses) {
    StudentManagerScript& manager = *GetScene().FindFirst<StudentManagerScript>(Search::All);
    ASSERT_TRUE(RunUntil([&] { return !manager.GetNode().IsActive(); }, 1));
    // Nobody paints in a test, so every request is still there in order.
    EXPECT_EQ(GetScene().GetSystem<RenderSystem>().Captures,
              (std::vector<std::string>{"/Portraits/Student_1.png", "/Portraits/Student_2.png",
                                        "/Portraits/Student_3.png", "/Portraits/Student_3.png"}));
}

// A sitter dresses as she starts, a frame after she is made; the picture of that frame must not show her undressed.
TEST_F(PortraitStudioTest, NoSitterIsSeenBeforeSheHasDressed) {
    StudentManagerScript& manager = *GetScene().FindFirst<StudentManagerScript>(Search::All);
    int undressed_frames = 0, dressed_frames = 0;
    while (manager.GetNode().IsActive() && dressed_frames < 20) {
        RunFrames(1);
        for (CosmeticScript* looks : GetScene().FindAll<CosmeticScript>()) {
            if (looks->HasStarted()) {
                ++dressed_frames;
                continue;
            }
            ++undressed_frames;
            for (const Renderer* renderer : looks->GetNode().GetAllInChildren<Renderer>())
                EXPECT_EQ(RadiusOf(renderer->WorldBounds()), 0) << renderer->GetNode().Name();
        }
    }
    EXPECT_GT(undressed_frames, 2);
    EXPECT_GT(dressed_frames, 2);
}

// Whenever the studio is pictured, from the first portrait to the last, one dressed sitter is in front of the camera.
TEST_F(PortraitStudioTest, EveryPictureShowsOneDressedSitter) {
    StudentManagerScript& manager = *GetScene().FindFirst<StudentManagerScript>(Search::All);
    const auto sitters_in_sight = [&] {
        int seen = 0;
        for (CosmeticScript* looks : GetScene().FindAll<CosmeticScript>()) {
            const auto renderers = looks->GetNode().GetAllInChildren<Renderer>();
            const bool shown = std::ranges::any_of(
                renderers, [](const Renderer* renderer) { return RadiusOf(renderer->WorldBounds()) > 0; });
            if (!shown) continue;
            EXPECT_TRUE(looks->HasStarted()) << "an undressed sitter in sight";
            ++seen;
        }
        return seen;
    };
    ASSERT_TRUE(RunUntil([&] { return sitters_in_sight() > 0; }, 1));
    int frames = 0;
    for (; manager.GetNode().IsActive(); ++frames) {
        RunFrames(1);
        EXPECT_EQ(sitters_in_sight(), 1) << "frame " << frames;
    }
    EXPECT_GT(frames, 4);
}

}  // namespace
}  // namespace zv
