#include "content/day/portrait_scene.h"
#include "engine/render/render_system.h"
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

}  // namespace
}  // namespace zv
