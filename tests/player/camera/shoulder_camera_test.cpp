#include "player/camera/shoulder_camera_script.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "school/layers.h"
#include "support/protagonist_test.h"

namespace zv {
namespace {

class ShoulderCameraTest : public ProtagonistTest {
protected:
    ShoulderCameraTest() {
        Begin();
        Zelvire().CanMove = false;
        Zelvire().TargetStudent = Other();
        Other().StopMover();
        Other().SetEnabled(false);
        Other().GetNode().SetPose(kStart + kForward, Euler(0, 180, 0));
        Shots().HeartbrokenCamera = GetScene().NewNode("GameOver").SetActive(false);
    }

    StudentScript& Other() { return Student(1); }
    ShoulderCameraScript& Shots() { return *Zelvire().ShoulderCamera; }
    float SecondsUntilGameOver() {
        const float start = Time::Now();
        Zelvire().OrbitCamera->SetEnabled(false);
        EXPECT_TRUE(RunUntil([&] { return Shots().HeartbrokenCamera->IsActive(); }, 15));
        return Time::Now() - start;
    }
};

TEST_F(ShoulderCameraTest, AConversationStaysOutOfTheWallBesideHerPassesTheTurnAndGivesControlBack) {
    ZelvireScript& z = Zelvire();
    GetScene().NewNode("Wall", kStart + Vec3(0.45f, 1.5f, 0)).Add<BoxCollider>(Vec3(0.2f, 3, 6));
    const Vec3 before = Shots().GetNode().Position();
    z.Talking = Shots().OverShoulder = true;
    z.Interaction = ZelvireInteractionType::Compliment;
    z.TalkTimer = 3;
    RunSeconds(1);
    EXPECT_LT(Shots().GetNode().Position().x, kStart.x + 0.3f);
    EXPECT_LT(Shots().GetNode().DistanceTo(z.HeadPosition()), 1);

    Press(Button::A);
    EXPECT_EQ(z.Interaction, ZelvireInteractionType::Idle);
    EXPECT_EQ(Other().Interaction, StudentInteractionType::ReceivingCompliment);

    Shots().OverShoulder = false;
    RunSeconds(0.6f);
    EXPECT_TRUE(z.CanMove && !z.Talking && z.OrbitCamera->IsEnabled());
    EXPECT_LT(Shots().GetNode().DistanceTo(before), 0.2f);
}

TEST_F(ShoulderCameraTest, HerGestureNeverCrossesTheViewOfTheListenersFace) {
    ZelvireScript& z = Zelvire();
    // As near as one stands to talk.
    Other().GetNode().SetPosition(kStart + kForward * 0.7f);
    z.Talking = Shots().OverShoulder = true;
    RunSeconds(1);
    z.Interaction = ZelvireInteractionType::Compliment;
    z.TalkTimer = 3;
    float nearest = kFarAway;
    for (int frame = 0; frame < 3 * Time::kFramesPerSecond; ++frame) {
        RunFrames();
        const Vec3 eye = Shots().GetNode().Position(), face = Other().Head->Position() + kUp * 0.08f;
        for (const Node* hand : {&*z.LeftHand, &*z.RightHand}) {
            const Vec3 to_hand = hand->Position() - eye, line = Normalized(face - eye);
            const float along = Clamp(glm::dot(to_hand, line), 0, Distance(eye, face));
            nearest = std::min(nearest, Distance(hand->Position(), eye + line * along));
        }
    }
    EXPECT_GT(nearest, 0.25f);
}

TEST_F(ShoulderCameraTest, BeingNoticedShowsHimWithoutHerAndThenHerCollapse) {
    Other().Witnessed = StudentWitnessType::Stalking;
    Zelvire().Noticed = Shots().Noticed = true;
    Zelvire().OrbitCamera->SetEnabled(false);
    RunSeconds(1);
    EXPECT_FALSE(Zelvire().MainCamera->GetView().Shows(kProtagonistLayer));
    EXPECT_NEAR(SecondsUntilGameOver(), 10, 0.1f);
    EXPECT_TRUE(Zelvire().Collapse && Zelvire().MainCamera->GetView().Shows(kProtagonistLayer));
}

TEST_F(ShoulderCameraTest, TheOtherEndingsEachTakeTheirTime) {
    Zelvire().Lost = true;
    for (const auto& [shot, seconds] :
         {std::pair{&Shots().LookDown, 5}, std::pair{&Shots().Struggle, 3}, std::pair{&Shots().Counter, 10}}) {
        Shots().SetEnabled(true);
        Shots().HeartbrokenCamera->SetActive(false);
        Shots().Timer = 0;
        *shot = true;
        EXPECT_NEAR(SecondsUntilGameOver(), seconds, 0.1f);
    }
}

TEST_F(ShoulderCameraTest, TheCounterKeepsItsLensClearOfAPlantBesideItsLine) {
    // Where the last shot of the counter would stand, with a tall plant just off the line from her to it.
    const Vec3 plant = Zelvire().GetNode().TransformPoint({1.95f, 0, -0.45f}), size{0.4f, 2, 0.4f};
    const Bounds leaves = Bounds::Around(plant + kUp, size);
    GetScene().NewNode("Plant", plant).Add<BoxCollider>(size, kUp);
    Shots().Counter = true;
    SecondsUntilGameOver();
    RunSeconds(2);
    const Vec3 lens = Shots().GetNode().Position();
    EXPECT_GT(Distance(leaves.ClosestPoint(lens), lens), 0.25f);
    EXPECT_GT(lens.y, Zelvire().Position().y + 1);
}

}  // namespace
}  // namespace zv
