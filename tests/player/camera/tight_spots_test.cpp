#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "support/staged_school_test.h"

namespace zv {
namespace {

/// The lens is never nearer her head than this, nor this near to anything solid.
constexpr float kHeadRoom = 0.4f;
constexpr float kWallRoom = 0.1f;

class TightSpotsTest : public StagedSchoolTest {
protected:
    /// What is wrong with the view this frame, or nothing.
    std::string Fault() {
        const Node& eye = Zelvire().MainCamera->GetNode();
        const Vec3 head = Zelvire().Head->Position() + kUp * 0.1f;
        const Vec3 chest = Zelvire().Position() + kUp * 1.1f;
        if (Distance(eye.Position(), head) < kHeadRoom) return "in her head";
        if (Physics::Of(GetScene()).SweepBall(chest, eye.Position(), kWallRoom)) return "in or behind a wall";
        const Vec3 seen = Zelvire().MainCamera->WorldToViewport(head);
        if (seen.z <= 0 || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1) return "her head out of the picture";
        if (eye.Forward().y < -0.97f) return "only the floor";
        return {};
    }
};

TEST_F(TightSpotsTest, BackingIntoWallsKeepsTheCameraOutOfHerAndTheWallsWithHerInView) {
    // Each with her back to something, so that the camera behind her starts inside it.
    const struct {
        const char* Name;
        Vec3 Position;
        float Yaw;
    } spots[] = {
        {"shoe lockers", {-2.4f, 0, -27}, 90},
        {"corridor wall", InCorridor(-12, 1.65f), 180},
        {"bath corner", {51.35f, 0, 2.35f}, 45},
        {"her bath locker", {50.15f, 0, 4.5f}, 270},
    };
    Stage({});
    for (const auto& spot : spots) {
        PlaceHer(spot.Position, spot.Yaw);
        RunSeconds(0.6f);
        std::string fault = Fault();
        // Then she walks towards the camera, into it and the wall.
        Input::SetOnScreen(Axis::Vertical, -1);
        for (int frame = 0; frame < 90 && fault.empty(); ++frame) {
            RunFrames();
            fault = Fault();
        }
        Input::SetOnScreen(Axis::Vertical, 0);
        EXPECT_EQ(fault, "") << spot.Name;
        Shot(spot.Name);
    }
}

}  // namespace
}  // namespace zv
