/*
 * Plays her through scripted axes and buttons and checks her script, capsule and animations after
 * a set time or number of frames. Scripted input stays held until a test changes it or TearDown
 * clears it, so the order of Set and Run calls decides what she does. States that are slow to
 * reach by play, such as a high level or a beaten boss, are written straight into the fields, and
 * where her script has to react, a frame is run before the check.
 */
#include "content/castle/castle_level.h"
#include "engine/animation/animation.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/widgets.h"
#include "modes/castle/camera_script.h"
#include "modes/castle/castle_level_test.h"
#include "modes/castle/dracula_script.h"
#include "modes/castle/zelmont_clips.h"
#include "support/posed_points.h"

namespace zv {
namespace {

using namespace zelmont;

using ZelmontTest = CastleLevelTest;

TEST_F(ZelmontTest, WalksAndRunsAlongThePlaneFacingHerWay) {
    ZelvaniaZelmontScript& her = Her();
    const Node& model = her.Character->GetNode();
    const float start = HerNode().Position().x;
    Set(Axis::VaniaHorizontal, -1);
    RunSeconds(1);
    EXPECT_NEAR(HerNode().Position().x, start - her.walkSpeed, 0.2f);
    // Facing left she is turned to 270 and unmirrored; facing right she is turned to 90 and also
    // mirrored in x, so scale and angle have to change together.
    EXPECT_EQ(model.LocalScale().x, 1);
    EXPECT_NEAR(model.LocalEulerAngles().y, 270, 0.01f);

    InputState::Current().SetKey(Key::LeftShift, true);
    const float walked = HerNode().Position().x;
    RunSeconds(1);
    // Shift was pressed through SetKey and not through the Set helpers, so it is let go by hand
    // here.
    InputState::Current().SetKey(Key::LeftShift, false);
    EXPECT_NEAR(HerNode().Position().x, walked - her.runSpeed, 0.3f);

    Set(Axis::VaniaHorizontal, 1);
    RunSeconds(0.2f);
    EXPECT_EQ(model.LocalScale().x, -1);
    EXPECT_NEAR(model.LocalEulerAngles().y, 90, 0.01f);
    EXPECT_EQ(HerNode().Position().z, 0);

    // Her feet keep pace with the ground only when a gait clip's pace at its speed is hers.
    const auto pace = [&](const char* clip) {
        return (*her.Character)[clip].GetClip().Pace * (*her.Character)[clip].Speed;
    };
    EXPECT_NEAR(pace(kWalkClip), her.walkSpeed, 0.01f);
    EXPECT_NEAR(pace(kRunClip), her.runSpeed, 0.01f);
}

// Walked into the gate behind her start, and held against it, nothing of her passes into its door.
TEST_F(ZelmontTest, TheGateBehindHerStopsHerShortOfItsDoor) {
    // The door's face up to her height, which its knob, above her head, stands out from.
    constexpr float kHerHeight = 1.6f;
    const Node& gate = *GetScene().Find("EastGate");
    float door = std::numeric_limits<float>::max();
    // Vertices are local to the gate, so each is brought into the world before its height is
    // compared; she comes from the lower x, which makes the smallest x the face she meets.
    for (const Vertex& vertex : gate.Get<Renderer>()->GetMesh()->Vertices) {
        const Vec3 at = gate.TransformPoint(vertex.Position);
        if (at.y < kHerHeight) door = std::min(door, at.x);
    }
    // Measures the skinned mesh in its present pose rather than the capsule, since an arm or a
    // foot can reach further forward than the capsule does.
    const auto her_front = [&] {
        float front = std::numeric_limits<float>::lowest();
        for (const SkinnedMeshRenderer* part : HerNode().GetAllInChildren<SkinnedMeshRenderer>()) {
            for (const Vec3& at : PosedPoints(*part)) front = std::max(front, at.x);
        }
        return front;
    };
    Set(Axis::VaniaHorizontal, 1);
    RunSeconds(3);
    // Six samples a quarter of a second apart catch different moments of her movement while she is
    // held against the gate, as a single one could miss the furthest reach.
    for (int sample = 0; sample < 6; ++sample) {
        EXPECT_LT(her_front(), door) << sample;
        RunSeconds(0.25f);
    }
    // Released, she takes up another pose, which must stay clear of the door too.
    Set(Axis::VaniaHorizontal, 0);
    RunSeconds(1);
    EXPECT_LT(her_front(), door);
}

TEST_F(ZelmontTest, HoldingJumpJumpsOnceAndEveryJumpEndsInAHardLanding) {
    ZelvaniaZelmontScript& her = Her();
    Set(Button::VaniaJump, true);
    float highest = 0;
    int takeoffs = 0, hard_landings = 0;
    bool was_grounded = true, was_crouching = false;
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames();
        // Keeps the highest point of all frames, as the frame of the peak is not known beforehand;
        // 8 x 8 / (2 x 20) gives the 1.6 expected below.
        highest = std::max(highest, HerNode().Position().y);
        const bool crouching = her.Character->IsPlaying(kCrouchClip);
        // Counts changes from the frame before, not frames in a state, so a jump lasting many
        // frames is one takeoff and a long crouch one landing.
        if (was_grounded && !her.grounded) ++takeoffs;
        if (crouching && !was_crouching) ++hard_landings;
        was_grounded = her.grounded;
        was_crouching = crouching;
    }
    EXPECT_EQ(takeoffs, 1);
    EXPECT_EQ(hard_landings, 1);
    // Speed 8 against gravity 20 rises 1.6.
    EXPECT_NEAR(highest, 1.6f, 0.1f);
    // Whatever a jump does to the threshold must be undone once she has landed.
    EXPECT_EQ(her.fallingDamageThreshold, her.originalThreshold);

    Set(Button::VaniaJump, false);
    // She has to be seen with the button up before a new press counts, since holding it gives only
    // one jump.
    RunFrames(2);
    Set(Button::VaniaJump, true);
    RunSeconds(0.2f);
    // After 0.2 seconds a fresh jump is at about 8 x 0.2 - 10 x 0.04 = 1.2, well above the bound.
    EXPECT_GT(HerNode().Position().y, 0.5f);
}

TEST_F(ZelmontTest, CrouchingShrinksHerAndAJumpOutOfItKeepsTheSmallCapsule) {
    ZelvaniaZelmontScript& her = Her();
    Set(Axis::VaniaVertical, -1);
    RunSeconds(0.3f);
    EXPECT_TRUE(her.Crouching);
    EXPECT_EQ(her.MyController->Height(), 1);
    // Half the height of 1 as centre keeps the bottom of the capsule at her feet, 0.5 - 0.5 = 0,
    // so shrinking neither lifts nor sinks her.
    EXPECT_EQ(her.MyController->Center().y, 0.5f);
    Set(Button::VaniaJump, true);
    RunSeconds(0.1f);
    Set(Button::VaniaJump, false);
    Set(Axis::VaniaVertical, 0);
    RunSeconds(1);
    EXPECT_FALSE(her.Crouching);
    EXPECT_EQ(her.MyController->Height(), 1);
    // The jump ended the crouch but left the capsule at 1; only crouching again and standing up
    // normally brings back 1.5.
    Set(Axis::VaniaVertical, -1);
    RunSeconds(0.2f);
    Set(Axis::VaniaVertical, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(her.MyController->Height(), 1.5f);
}

TEST_F(ZelmontTest, TheLashStopsHerOnTheGroundAndAHitEndsItAtOnce) {
    ZelvaniaZelmontScript& her = Her();
    Node& whip = *her.WhipChain[0];
    Set(Axis::VaniaHorizontal, -1);
    RunSeconds(0.3f);
    Press(Button::VaniaAttack);
    // Read after the press, with the axis still held left, so an exactly equal x later shows that
    // the lash itself stops her.
    const float x = HerNode().Position().x;
    RunSeconds(0.15f);
    EXPECT_TRUE(her.Attacking);
    EXPECT_EQ(HerNode().Position().x, x);
    EXPECT_GT(whip.LocalScale().x, 0.5f);

    // No frame runs between the hit and the checks, so TakeDamage itself has to end the lash and
    // put the whip away.
    her.TakeDamage(10);
    EXPECT_FALSE(her.Attacking);
    EXPECT_EQ(whip.LocalScale(), kZero);
    EXPECT_EQ(her.Health, 90);
    EXPECT_EQ(her.FlashTimer, 2);
    // The injury wears off by itself within this time.
    RunSeconds(1.2f);
    EXPECT_FALSE(her.Injured);
}

TEST_F(ZelmontTest, HeldAfterTheLashTheWhipDanglesAndSpinsAFullTurn) {
    ZelvaniaZelmontScript& her = Her();
    Set(Button::VaniaAttack, true);
    RunSeconds(0.6f);
    EXPECT_TRUE(her.Dangling);
    // Starts at the second link; while the whip dangles, the colliders from there on have to be
    // off.
    for (int link = 1; link < her.WhipChain.Size(); ++link) EXPECT_FALSE(her.WhipCollider[link]->IsEnabled());
    Set(Axis::VaniaVertical, 1);
    RunSeconds(0.1f);
    EXPECT_TRUE(her.SpunUp);
    // The target jumps to a full turn at once and Rotation catches up over the next 0.2 seconds,
    // which is why the two are checked apart.
    EXPECT_EQ(her.TargetRotation, -360);
    RunSeconds(0.2f);
    EXPECT_EQ(her.Rotation, -360);
    Set(Axis::VaniaVertical, 0);
    Set(Button::VaniaAttack, false);
    RunFrames(2);
    EXPECT_FALSE(her.Attacking);
    EXPECT_FALSE(her.Dangling);
    // A turn of -360 looks the same as 0, so going back to 0 on release shows no spin backwards.
    EXPECT_EQ(her.Rotation, 0);
}

TEST_F(ZelmontTest, ExperienceRaisesHerLevelAndHealthButNotPastNinetyNine) {
    ZelvaniaZelmontScript& her = Her();
    her.Health = 40;
    // 100 points buy a level and the rest is kept: 130 - 100 = 30. The level also raises the
    // maximum from 100 to 120 and fills her health from 40 to that.
    her.EXP = 130;
    RunFrames();
    EXPECT_EQ(her.Level, 2);
    EXPECT_EQ(her.MaxHealth, 120);
    EXPECT_EQ(her.Health, 120);
    EXPECT_EQ(her.EXP, 30);
    EXPECT_EQ(her.LevelLabel->Text, "2");

    her.Level = 98;
    her.EXP = 100;
    RunFrames();
    EXPECT_EQ(her.Level, 99);
    EXPECT_EQ(her.MaxHealth, 120);
    // On reaching 99 the points are not spent, so they stay at 100 and the bar stays full, yet the
    // second that follows must not raise the level again.
    EXPECT_EQ(her.EXP, 100);
    RunSeconds(1);
    EXPECT_EQ(her.Level, 99);
    EXPECT_NEAR(her.EXPBar->LocalScale().y, 1, 0.01f);
}

TEST_F(ZelmontTest, OnceTheBossIsBeatenEveryHitLeavesHerOneHealth) {
    ZelvaniaZelmontScript& her = Her();
    The<ZelvaniaDraculaScript>().Health = 0;
    // The small hit matters as much as the large one: 5 would normally leave her 95, but here it
    // also brings her down to 1.
    for (const int damage : {5, 500}) {
        her.TakeDamage(damage);
        EXPECT_EQ(her.Health, 1);
        EXPECT_TRUE(her.CanMove);
    }
}

// On the rim of a ledge neither ray may find ground: the one under her middle passes the edge, and the one from
// her last contact may start where nothing lies below. She then stands on level ground that does not slide.
TEST_F(ZelmontTest, WhereNoRayFindsGroundSheStandsOnLevelGround) {
    ZelvaniaZelmontScript& her = Her();
    // Both kinds of sliding are switched on, so a missing ground hit treated as a slope would take
    // control from her.
    her.slideOnTaggedObjects = true;
    her.slideWhenOverSlopeLimit = true;
    Place({castle::kClimbStartX + 0.2f, castle::kLedgeRise, 0});
    ASSERT_TRUE(her.grounded);
    // Moves the last contact far below the level, so the second ray starts where it can find
    // nothing either.
    her.contactPoint = {0, -100, 0};
    RunFrames(3);
    EXPECT_FALSE(her.hit.has_value());
    EXPECT_TRUE(her.playerControl);
    EXPECT_GT(HerNode().Position().y, castle::kLedgeRise - 0.1f);
    // Having control must also mean that she can move: from 0.2 past the edge she has to walk back
    // over it.
    Set(Axis::VaniaHorizontal, -1);
    RunSeconds(0.2f);
    EXPECT_LT(HerNode().Position().x, castle::kClimbStartX);
}

TEST_F(ZelmontTest, DeathDarkensTheScreenAndOpensTheTryAgainWindow) {
    ZelvaniaZelmontScript& her = Her();
    her.TakeDamage(60);
    // The second hit counts without a pause after the first: 100 - 60 = 40, and 40 - 60 stops at 0
    // instead of going to -20.
    her.TakeDamage(60);
    EXPECT_EQ(her.Health, 0);
    EXPECT_FALSE(her.CanMove);
    EXPECT_FALSE(her.MyController->IsEnabled());
    ASSERT_TRUE(her.NewBlood);
    EXPECT_EQ(her.NewBlood->Parent(), &*her.Hips);
    EXPECT_TRUE(her.ZelvaniaCamera->StopMusic);
    // Up to nearly five seconds after her death nothing is darkened yet and the window still has
    // no size.
    RunSeconds(4.9f);
    EXPECT_EQ(her.Darkness->Alpha(), 0);
    EXPECT_EQ(her.TryAgainWindow->LocalScale(), kZero);
    RunSeconds(6.5f);
    EXPECT_FALSE(her.HealthBar->Parent()->IsActiveSelf());
    // By the end the fading overlay is off again and the black background has taken its place
    // behind the window.
    EXPECT_FALSE(her.Darkness->GetNode().IsActiveSelf());
    EXPECT_TRUE(her.BlackBG->IsActiveSelf());
    EXPECT_GT(her.TryAgainWindow->LocalScale().x, 0.9f);
}

}  // namespace
}  // namespace zv
