/*
 * Swings a camera round a pivot above a girl and measures where its node comes to rest, first in
 * the open and then between two walls. The tests change the orbit's fields, angles or input, and
 * let frames run before they look. Snap is the exception: it places the camera without a frame.
 */
#include "player/camera/orbit_camera.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"
#include "support/yard.h"

namespace zv {
namespace {

class OrbitCameraTest : public EngineTest {
protected:
    OrbitCameraTest() {
        yard::Ground(GetScene());
        girl_.Add<CharacterController>();
        orbit_.Pivot = girl_.AddChild("Pivot", kUp);
    }

    Node& girl_ = GetScene().NewNode("Girl");
    Node& camera_ = GetScene().NewNode("Camera");
    OrbitCamera& orbit_ = camera_.Add<OrbitCamera>();
};

TEST_F(OrbitCameraTest, CirclesThePivotByTheLookAxesWithinItsDistances) {
    orbit_.Distance = 9;
    orbit_.MaxDistance = 3;
    RunFrames();
    EXPECT_LT(Distance(camera_.Position(), {0, 1, -3}), 1e-4f);

    // Ten frames of 9 degrees make a quarter turn, which takes the camera from -z to -x of the
    // pivot.
    Input::SetOnScreen(Axis::MouseX, 9 / orbit_.MouseSpeed);
    RunFrames(10);
    Input::SetOnScreen(Axis::MouseX, 0);
    RunSeconds(1);
    EXPECT_LT(Distance(camera_.Position(), {-3, 1, 0}), 0.01f);

    // At pitch 30 and distance 3 the height is 1 + 3 sin 30 = 2.5 and the reach 3 cos 30 = 2.598,
    // on +z because of the half turn.
    camera_.SetEulerAngles({30, 180, 0});
    orbit_.UpdateRotation();
    orbit_.Snap();
    EXPECT_LT(Distance(camera_.Position(), {0, 2.5f, 2.598f}), 0.01f);
}

TEST_F(OrbitCameraTest, StaysOutOfWallsEvenWhenThePivotIsInOneAndBacksOffGently) {
    const Collider* walls[] = {&yard::Block(GetScene(), {-5, 0, -0.41f}, {5, 3, -0.21f}),
                               &yard::Block(GetScene(), {0.21f, 0, -5}, {0.41f, 3, 5})};
    orbit_.Pivot->SetLocalX(0.25f);
    RunFrames();
    for (float yaw = 0; yaw < 360; yaw += 15) {
        for (const float pitch : {-40, 10, 80}) {
            orbit_.SetAngles(yaw, pitch);
            RunFrames();
            const Vec3 eye = camera_.Position();
            // The line starts on her own axis, since the pivot is inside the second wall.
            EXPECT_FALSE(Physics::Of(GetScene()).LinecastStructure(kUp, eye)) << yaw << ", " << pitch;
            for (const Collider* wall : walls) EXPECT_FALSE(wall->WorldBounds().Grown(0.15f).Contains(eye));
        }
    }
    orbit_.SetAngles(0, 0);
    RunFrames();
    EXPECT_GT(camera_.Position().y, 1.65f) << "over her head, not inside her";

    // The walls end at x = -5, so nothing is behind her here, yet one frame must not throw the
    // camera all the way back.
    girl_.SetX(-20);
    RunFrames();
    EXPECT_GT(camera_.Position().z, -0.5f);
    RunSeconds(2);
    EXPECT_NEAR(camera_.Position().z, -2, 0.01f);
}

}  // namespace
}  // namespace zv
