/*
 * Plays the close shots that replace the orbit camera: the talk over her shoulder, being noticed,
 * and the endings that lead to the game over. The fixture puts a motionless student face to face
 * with her, and the tests raise the flags that the game would raise, often the same one on her and
 * on the camera script. After that they let time run and measure the camera node, her state or the
 * seconds that passed. The end of a shot is read from HeartbrokenCamera, a bare node that starts
 * inactive.
 */
#include "engine/scene/behaviour.h"
#include "player/camera/shoulder_camera_script.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "school/layers.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_methods.h"
#include "school/student/student_talk.h"
#include "school/student/student_witness.h"
#include "support/protagonist_test.h"

namespace zv {
namespace {

class ShoulderCameraTest : public ProtagonistTest {
protected:
    // The student's mover is stopped and his behaviour disabled before he is posed, so that
    // nothing of his own moves him from the spot. CanMove starts false, which gives the later
    // check that a conversation hands control back something to prove.
    ShoulderCameraTest() {
        Begin();
        Facet<ZelvireActions>(Zelvire()).CanMove = false;
        Facet<ZelvireHands>(Zelvire()).TargetStudent = Other();
        Facet<StudentMethods>(Other()).StopMover();
        Facet<Behaviour>(Other()).SetEnabled(false);
        Facet<Behaviour>(Other()).GetNode().SetPose(kStart + kForward, Euler(0, 180, 0));
        Shots().HeartbrokenCamera = GetScene().NewNode("GameOver").SetActive(false);
    }

    StudentScript& Other() { return Student(1); }
    ShoulderCameraScript& Shots() { return *Facet<ZelvireScreen>(Zelvire()).ShoulderCamera; }
    // Runs until the game over node wakes and returns the time that took. After 15 seconds it
    // gives up with a failed expectation but still returns, so the caller's own comparison fails
    // as well. The orbit camera goes off first, leaving the view to the shot.
    float SecondsUntilGameOver() {
        const float start = Time::Now();
        Facet<ZelvireScreen>(Zelvire()).OrbitCamera->SetEnabled(false);
        EXPECT_TRUE(RunUntil([&] { return Shots().HeartbrokenCamera->IsActive(); }, 15));
        return Time::Now() - start;
    }
};

TEST_F(ShoulderCameraTest, AConversationStaysOutOfTheWallBesideHerPassesTheTurnAndGivesControlBack) {
    ZelvireScript& z = Zelvire();
    // The box is 0.2 thick round x + 0.45, so its near face is at x + 0.35. The limit of 0.3 below
    // leaves the lens at least 0.05 of air.
    GetScene().NewNode("Wall", kStart + Vec3(0.45f, 1.5f, 0)).Add<BoxCollider>(Vec3(0.2f, 3, 6));
    const Vec3 before = Shots().GetNode().Position();
    Facet<ZelvireActions>(z).Talking = Shots().OverShoulder = true;
    Facet<ZelvireMotion>(z).Interaction = ZelvireInteractionType::Compliment;
    Facet<ZelvireMotion>(z).TalkTimer = 3;
    RunSeconds(1);
    EXPECT_LT(Shots().GetNode().Position().x, kStart.x + 0.3f);
    EXPECT_LT(Shots().GetNode().DistanceTo(Facet<ZelvireMethods>(z).HeadPosition()), 1);

    // Only one of the three seconds on TalkTimer has passed, so it is the button that ends her
    // line and hands the turn to the student.
    Press(Button::A);
    EXPECT_EQ(Facet<ZelvireMotion>(z).Interaction, ZelvireInteractionType::Idle);
    EXPECT_EQ(Facet<StudentTalk>(Other()).Interaction, StudentInteractionType::ReceivingCompliment);

    // Lowering this flag is all the test does to end the talk; the script has to restore movement,
    // Talking and the orbit camera within 0.6 seconds.
    Shots().OverShoulder = false;
    RunSeconds(0.6f);
    EXPECT_TRUE(Facet<ZelvireActions>(z).CanMove && !Facet<ZelvireActions>(z).Talking &&
                Facet<ZelvireScreen>(z).OrbitCamera->IsEnabled());
    EXPECT_LT(Shots().GetNode().DistanceTo(before), 0.2f);
}

TEST_F(ShoulderCameraTest, HerGestureNeverCrossesTheViewOfTheListenersFace) {
    ZelvireScript& z = Zelvire();
    // As near as one stands to talk.
    Facet<Behaviour>(Other()).GetNode().SetPosition(kStart + kForward * 0.7f);
    Facet<ZelvireActions>(z).Talking = Shots().OverShoulder = true;
    // The camera gets a second to settle, so that the frames measured below hold the gesture and
    // not the move into the shot.
    RunSeconds(1);
    Facet<ZelvireMotion>(z).Interaction = ZelvireInteractionType::Compliment;
    Facet<ZelvireMotion>(z).TalkTimer = 3;
    float nearest = kFarAway;
    // As long as TalkTimer, and looked at frame by frame, because a hand may cross the view for a
    // moment only.
    for (int frame = 0; frame < 3 * Time::kFramesPerSecond; ++frame) {
        RunFrames();
        const Vec3 eye = Shots().GetNode().Position(),
                   face = Facet<StudentBody>(Other()).Head->Position() + kUp * 0.08f;
        for (const Node* hand : {&*Facet<ZelvireRig>(z).LeftHand, &*Facet<ZelvireRig>(z).RightHand}) {
            const Vec3 to_hand = hand->Position() - eye, line = Normalized(face - eye);
            // Clamped to the stretch between eye and face. With the face 1 away, a hand 1.4 along
            // the line is measured from the face itself, and one behind the lens from the eye.
            const float along = Clamp(glm::dot(to_hand, line), 0, Distance(eye, face));
            nearest = std::min(nearest, Distance(hand->Position(), eye + line * along));
        }
    }
    EXPECT_GT(nearest, 0.25f);
}

TEST_F(ShoulderCameraTest, BeingNoticedShowsHimWithoutHerAndThenHerCollapse) {
    Facet<StudentWitness>(Other()).Witnessed = StudentWitnessType::Stalking;
    Facet<ZelvireState>(Zelvire()).Noticed = Shots().Noticed = true;
    Facet<ZelvireScreen>(Zelvire()).OrbitCamera->SetEnabled(false);
    RunSeconds(1);
    EXPECT_FALSE(Facet<ZelvireScreen>(Zelvire()).MainCamera->GetView().Shows(kProtagonistLayer));
    // Counted from after the second already run, so the whole shot lasts about 11 seconds.
    EXPECT_NEAR(SecondsUntilGameOver(), 10, 0.1f);
    EXPECT_TRUE(Facet<ZelvireState>(Zelvire()).Collapse &&
                Facet<ZelvireScreen>(Zelvire()).MainCamera->GetView().Shows(kProtagonistLayer));
}

TEST_F(ShoulderCameraTest, TheOtherEndingsEachTakeTheirTime) {
    Facet<ZelvireState>(Zelvire()).Lost = true;
    for (const auto& [shot, seconds] :
         {std::pair{&Shots().LookDown, 5}, std::pair{&Shots().Struggle, 3}, std::pair{&Shots().Counter, 10}}) {
        // The last round left the game over node awake and the timer run on. With the node still
        // active the next wait would end at once and measure almost nothing.
        Shots().SetEnabled(true);
        Shots().HeartbrokenCamera->SetActive(false);
        Shots().Timer = 0;
        *shot = true;
        EXPECT_NEAR(SecondsUntilGameOver(), seconds, 0.1f);
    }
}

TEST_F(ShoulderCameraTest, TheCounterKeepsItsLensClearOfAPlantBesideItsLine) {
    // Where the last shot of the counter would stand, with a tall plant just off the line from her to it.
    const Vec3 plant = Facet<Behaviour>(Zelvire()).GetNode().TransformPoint({1.95f, 0, -0.45f}), size{0.4f, 2, 0.4f};
    const Bounds leaves = Bounds::Around(plant + kUp, size);
    GetScene().NewNode("Plant", plant).Add<BoxCollider>(size, kUp);
    Shots().Counter = true;
    // Called for the waiting alone; its result is not needed. The two seconds after it let the
    // last shot reach its place.
    SecondsUntilGameOver();
    RunSeconds(2);
    const Vec3 lens = Shots().GetNode().Position();
    // The closest point of a box to a point inside it is that point, so a lens among the leaves
    // gives 0 and fails too.
    EXPECT_GT(Distance(leaves.ClosestPoint(lens), lens), 0.25f);
    EXPECT_GT(lens.y, Facet<ZelvireMethods>(Zelvire()).Position().y + 1);
}

}  // namespace
}  // namespace zv
