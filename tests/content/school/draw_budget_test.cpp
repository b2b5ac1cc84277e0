/*
 * Builds the school, hides its door leaves and pictures it from four poses, holding each picture
 * to at most 200 draw calls and 60000 triangles. The lower bound of 20000 triangles keeps a view
 * of nothing from passing.
 */
#include "content/school/school_world.h"
#include "engine/render/light.h"
#include "support/picture_test.h"

namespace zv {
namespace {

using SchoolBudgetTest = PictureTest;

TEST_F(SchoolBudgetTest, TheWidestViewsStayWithinTheDrawBudget) {
    const SchoolWorld world = BuildSchoolWorld(GetScene());
    // Without the leaves the doorways stand open, so what lies behind them can count too.
    for (const SchoolDoor& door : world.Doors) {
        for (const Ref<Node>& leaf : door.Leaves) leaf->SetActive(false);
    }
    GetScene().NewNode("Sun", kZero, {48, 30, 0}).Add<Light>();
    Screen::SetSize({1600, 720});
    Node& eye = AddCamera(kZero).GetNode();
    // Positions and yaws, the worst of a sweep over everywhere that one can stand.
    for (const Vec4& view :
         {Vec4(0, 1.8f, -81, 0), Vec4(0, 9.8f, 18.4f, 180), Vec4(-20, 13.8f, -5, 60), Vec4(0, 1.8f, 54, 180)}) {
        // A view's fourth component is its yaw.
        eye.SetPose(Vec3(view), Euler(5, view.w, 0));
        Picture();
        EXPECT_LE(Stats().Calls, 200) << view.x << ", " << view.z;
        EXPECT_LE(Stats().Triangles, 60000) << view.x << ", " << view.z;
        EXPECT_GT(Stats().Triangles, 20000) << "the school is in view from " << view.x << ", " << view.z;
    }
}

}  // namespace
}  // namespace zv
