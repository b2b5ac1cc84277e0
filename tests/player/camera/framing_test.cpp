/*
 * Checks where the main camera stands and what it shows, when she is backed against something
 * solid and during a kill. Fault judges a single frame and returns the first problem it finds, or
 * an empty string, so the wall test calls it again after each frame she walks. The kill test
 * instead measures the camera's angle to the line between the two and asks InPicture about the
 * victim's head and the knife. Both finish each case with a Shot.
 */
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_methods.h"
#include "support/staged_school_test.h"

namespace zv {
namespace {

/// The lens is never nearer her head than this, nor this near to anything solid.
constexpr float kHeadRoom = 0.4f;
constexpr float kWallRoom = 0.1f;

class FramingTest : public StagedSchoolTest {
protected:
    /// What is wrong with the view this frame, or nothing.
    static bool InPicture(const Camera& camera, const Vec3& point) {
        const Vec3 seen = camera.WorldToViewport(point);
        // The picture spans 0 to 1 in x and y, and z is the depth in front of the lens. A point
        // behind the camera can still land within 0 to 1, so z has to be tested too.
        return seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
    }

    std::string Fault() {
        const Node& eye = Facet<ZelvireScreen>(Zelvire()).MainCamera->GetNode();
        const Vec3 head = Facet<ZelvireRig>(Zelvire()).Head->Position() + kUp * 0.1f;
        const Vec3 chest = Facet<ZelvireMethods>(Zelvire()).Position() + kUp * 1.1f;
        if (Distance(eye.Position(), head) < kHeadRoom) return "in her head";
        // The ball is swept from her chest to the lens, so it meets both a wall standing between
        // them and one within 0.1 of the lens.
        if (Physics::Of(GetScene()).SweepBall(chest, eye.Position(), kWallRoom)) return "in or behind a wall";
        if (!InPicture(*Facet<ZelvireScreen>(Zelvire()).MainCamera, head)) return "her head out of the picture";
        // A downward component of 0.97 is a view about 76 degrees below the horizontal.
        if (eye.Forward().y < -0.97f) return "only the floor";
        return {};
    }
};

TEST_F(FramingTest, BackingIntoWallsKeepsTheCameraOutOfHerAndTheWallsWithHerInView) {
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
        // She was moved in one jump, so the camera gets time to settle before it is first judged.
        RunSeconds(0.6f);
        std::string fault = Fault();
        // Then she walks towards the camera, into it and the wall.
        Input::SetOnScreen(Axis::Vertical, -1);
        // Stopping at the first fault keeps the view as it was for the Shot below.
        for (int frame = 0; frame < 90 && fault.empty(); ++frame) {
            RunFrames();
            fault = Fault();
        }
        Input::SetOnScreen(Axis::Vertical, 0);
        EXPECT_EQ(fault, "") << spot.Name;
        Shot(spot.Name);
    }
}

TEST_F(FramingTest, AKillIsSeenFromTheSideWithTheVictimAndTheKnifeInThePicture) {
    // A stab from behind, and a kill of her sanity's own, facing the victim.
    for (const bool sanity_based : {false, true}) {
        // Staging anew for each case gives the second kill a living victim.
        Stage({20});
        Facet<ZelvireState>(Zelvire()).SanityBased = sanity_based;
        StudentScript& victim = Stand(20, InCorridor(-10, 0.5f), kEast);
        DrawKnife();
        // The victim faces east. From behind, she stands 0.7 back and faces east as well; for the
        // other kill she stands 0.8 in front and faces west, towards the victim.
        PlaceHer(Facet<Behaviour>(victim).GetNode().TransformPoint(kForward * (sanity_based ? 0.8f : -0.7f)),
                 sanity_based ? kWest : kEast);
        Facet<StudentBody>(victim).Prompt->SetFill(kPromptX, 0);
        ASSERT_TRUE(RunUntil([&] { return Facet<ZelvireActions>(Zelvire()).Attacking; }, 0.2f)) << sanity_based;
        // The wait lets the camera move round to the side and the attack get under way before the
        // view is measured.
        RunSeconds(0.5f);

        const Camera& camera = *Facet<ZelvireScreen>(Zelvire()).MainCamera;
        const Vec3 line =
            Normalized(Flat(Facet<StudentMethods>(victim).Position() - Facet<ZelvireMethods>(Zelvire()).Position()));
        // Heights are dropped, so only the compass directions count. Below 0.35 the view is at
        // least 69 degrees off the line between them, and the absolute value accepts either side.
        EXPECT_LT(std::abs(glm::dot(Normalized(Flat(camera.GetNode().Forward())), line)), 0.35f) << sanity_based;
        EXPECT_TRUE(InPicture(camera, Facet<StudentBody>(victim).Head->Position())) << sanity_based;
        EXPECT_TRUE(InPicture(camera, Facet<ZelvireMethods>(Zelvire()).EquippedWeapon()->GetNode().Position()))
            << sanity_based;
        Shot(sanity_based ? "kill_facing" : "kill_from_behind");
    }
}

}  // namespace
}  // namespace zv
