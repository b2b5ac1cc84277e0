#include "engine/render/image_effects.h"
#include "engine/render/stage_set.h"
#include "support/picture_test.h"

namespace zv {
namespace {

using BusyViewTest = PictureTest;

TEST_F(BusyViewTest, WallsSaveTrianglesAndCullNothingThatShows) {
    BuildStageSet(GetScene(), 40);
    Camera& camera = AddCamera(kZero);
    camera.GetNode().Add<Bloom>();
    const std::tuple<const char*, Vec3, Vec3> views[] = {{"lawn", {1, 1.6f, -41}, {0, -5, 0}},
                                                         {"room", {1, 5.6f, 9}, {8, 140, 0}},
                                                         {"above", {40, 20, -35}, {18, -45, 0}}};
    for (const auto& [name, position, euler] : views) {
        SCOPED_TRACE(name);
        camera.GetNode().SetPose(position, Euler(euler));
        camera.OcclusionCulling = false;
        const Image everything = Picture();
        const int all_triangles = Stats().Triangles;
        camera.OcclusionCulling = true;
        const Image culled = Picture(name);

        EXPECT_LT(Stats().Triangles, all_triangles);
        EXPECT_EQ(Stats().ShadowTriangles, 0) << "the shadows of the picture before should have been kept";
        int changed = 0;
        for (size_t i = 0; i < culled.Pixels().size(); ++i) {
            changed += std::abs(culled.Pixels()[i].r - everything.Pixels()[i].r) > 16;
        }
        EXPECT_LT(changed, 100);
    }
}

TEST_F(BusyViewTest, ADenseCrowdStaysWithinTheBudget) {
    BuildStageSet(GetScene(), 160);
    AddCamera({1, 1.6f, -62});
    Picture("crowd");
    EXPECT_LE(Stats().Calls, 400);
    EXPECT_LE(Stats().Triangles, 100'000);
}

}  // namespace
}  // namespace zv
