/*
 * Draws a large stage set and checks the cost of the picture as well as its looks. Each call of
 * Picture renders, after which Stats describes that picture alone, so figures needed for a
 * comparison are copied before the next one. The tests hold culling to fewer triangles with nearly
 * the same image, keep a crowd within fixed limits, and add up the passes against the totals.
 */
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
        // The picture without culling comes first, both as the measure for the second and because
        // the shadows it draws are the ones the second must reuse.
        camera.OcclusionCulling = false;
        const Image everything = Picture();
        const int all_triangles = Stats().Triangles;
        camera.OcclusionCulling = true;
        const Image culled = Picture(name);

        EXPECT_LT(Stats().Triangles, all_triangles);
        EXPECT_EQ(Stats().ShadowTriangles, 0) << "the shadows of the picture before should have been kept";
        int changed = 0;
        for (size_t i = 0; i < culled.Pixels().size(); ++i) {
            // Counts a pixel as changed only when its red differs by more than 16, so slight
            // differences in shading do not matter.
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

/// Every call belongs to one pass; and timed, the calls of meshes are each told apart, and the passes take time.
TEST_F(BusyViewTest, ThePassesAccountForTheWholePicture) {
    BuildStageSet(GetScene(), 40);
    AddCamera({1, 1.6f, -41}).GetNode().Add<Bloom>();
    // Reads Stats afresh at each call, so it speaks of the latest picture.
    const auto pass = [&](DrawPass which) { return Stats().Passes[static_cast<size_t>(which)]; };
    for (const bool timed : {false, true}) {
        SCOPED_TRACE(timed ? "timed" : "untimed");
        ScenePainter::SetTimingPasses(timed);
        Picture();
        int calls = 0, triangles = 0;
        for (size_t i = 0; i < Stats().Passes.size(); ++i) {
            const PassCost& cost = Stats().Passes[i];
            calls += cost.Calls;
            triangles += cost.Triangles;
            // A pass that draws nothing still waits, so only one that draws must take time.
            if (!timed || cost.Calls > 0) {
                // Untimed, every pass must show no time at all.
                EXPECT_EQ(cost.Ms > 0, timed) << kDrawPassNames[i];
            }
        }
        // The totals leave out the shadows, which the passes include, so they are taken off here
        // and compared with their own total below.
        EXPECT_EQ(calls - pass(DrawPass::Shadows).Calls, Stats().Calls);
        EXPECT_EQ(triangles - pass(DrawPass::Shadows).Triangles, Stats().Triangles);
        EXPECT_EQ(pass(DrawPass::Shadows).Triangles, Stats().ShadowTriangles);
        EXPECT_GT(pass(DrawPass::Opaque).Triangles, 0);
        EXPECT_GT(pass(DrawPass::Effects).Calls, 0);
    }
    // The loop ends with the timed round, so both the runs and the passes read here belong to that
    // picture.
    int run_triangles = 0;
    for (const RunCost& run : ScenePainter::TimedRuns()) run_triangles += run.Triangles;
    const DrawPass mesh_passes[] = {DrawPass::Shadows, DrawPass::Opaque,     DrawPass::Ink,
                                    DrawPass::Blended, DrawPass::Projectors, DrawPass::Highlights};
    int mesh_triangles = 0;
    for (const DrawPass which : mesh_passes) mesh_triangles += pass(which).Triangles;
    EXPECT_EQ(run_triangles, mesh_triangles);
    // The switch is static and would otherwise stay on for the tests that follow.
    ScenePainter::SetTimingPasses(false);
}

}  // namespace
}  // namespace zv
