/*
 * Exercises the small scripted effects of the living room, school doors and promo scenes. Each
 * test enters a scene, steps time or taps Space, and reads the script's public fields and nodes.
 * The two promo tests follow the same script once untouched and once advanced by hand.
 */
#include "home/phone/scene_effects.h"
#include "engine/animation/animation.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/widgets.h"
#include "home/scene_test.h"
#include "school/looks/portrait_chan_script.h"

namespace zv {
namespace {

using SceneEffectsTest = SceneTest;

TEST_F(SceneEffectsTest, TheFlipBookLoopsOnRealTimeAndSkipsFramesAfterALongOne) {
    struct Case {
        int Start, Limit;
        float Seconds;
        const char* Shown;
    };
    // At 5 frames a second, from frame 0.
    const Case cases[] = {
        {0, 3, 0.25f, "Teacup1"}, {0, 3, 0.85f, "Teacup0"}, {2, 2, 0.85f, "Teacup2"}, {1, 3, 1.05f, "Teacup3"}};
    // A frame lasts 0.2 seconds. In the second case 0.85 seconds make four steps, 1, 2, 3 and back
    // to 0; in the last, 1.05 seconds make five from frame 1, 2, 3, 1, 2 and 3.
    for (const Case& c : cases) {
        Enter("LivingRoomScene");
        auto& book = The<AnimatedGifScript>();
        book.Start = c.Start;
        book.Limit = c.Limit;
        book.Frame = c.Start;
        book.CurrentSeconds = 0;
        // With game time stopped, only real time can turn the pages. The scale is restored before
        // the next scene is entered.
        Time::SetScale(0);
        RunSeconds(c.Seconds);
        EXPECT_EQ(book.Sprite->SpriteName(), c.Shown) << c.Start << ".." << c.Limit << " after " << c.Seconds;
        Time::SetScale(1);
    }
    auto& book = The<AnimatedGifScript>();
    book.Frame = book.Start = 0;
    // Three frames' worth of time falls due in one update, so the book must jump to 3 and not to
    // 1. Limit is still 3 from the last case, so it does not wrap.
    book.CurrentSeconds = 3 * book.SecondsPerFrame() + 0.01f;
    RunFrames();
    EXPECT_EQ(book.Frame, 3);
}

TEST_F(SceneEffectsTest, TheCameraFliesInThroughTheDoorsOnlyOnceSpaceIsPressed) {
    Enter("SchoolDoorsScene", 1);
    auto& move = The<CameraMoveScript>();
    Node& camera = move.GetNode();
    EXPECT_EQ(camera.Position(), move.StartPos->Position());
    EXPECT_FALSE(move.OpenDoors);

    Tap(Key::Space);
    RunSeconds(1.5f);
    EXPECT_TRUE(move.OpenDoors);
    EXPECT_GT(move.LeftDoor->LocalPosition().x, 0.6f);
    EXPECT_LT(move.RightDoor->LocalPosition().x, -0.6f);
    EXPECT_GT(camera.Position().z, move.StartPos->Position().z);
    RunSeconds(20);
    EXPECT_NEAR(glm::distance(camera.Position(), move.EndPos->Position()), 0, 0.01f);
    EXPECT_NEAR(move.LeftDoor->LocalPosition().x, 1, 0.01f);
}

TEST_F(SceneEffectsTest, TheEyeTestPlaysTheMoodyEyesOnTheSecondLayer) {
    Enter("PromoScene", 0.5f);
    const ClipState& eyes = The<EyeTestScript>().MyAnimation->State(EyeTestScript::kClip);
    EXPECT_TRUE(eyes.IsPlaying());
    // Layers count from 0, so 1 is the second.
    EXPECT_EQ(eyes.Layer, 1);
    EXPECT_EQ(eyes.Weight, 1);
}

TEST_F(SceneEffectsTest, LeftInTheFirstShotThePromoStillShrinksTurnsAndFades) {
    Enter("PromoScene");
    auto& promo = The<PromoCameraScript>();
    EXPECT_FALSE(promo.PromoCharacter->GetNode().IsActive());
    RunSeconds(6);
    EXPECT_GT(promo.PromoCharacter->EyeShrink, 0);
    RunSeconds(5);
    // A dot product of 1 between unit vectors means the drills now face exactly left.
    EXPECT_NEAR(glm::dot(promo.Drills->Forward(), -kRight), 1, 0.001f);
    EXPECT_EQ(promo.PromoBlack->GetMaterial().Tint.a, 0);
    RunSeconds(5);
    EXPECT_GT(promo.PromoBlack->GetMaterial().Tint.a, 0);
    EXPECT_EQ(promo.Noose->GetMaterial().Tint.a, 0);
    RunSeconds(5);
    EXPECT_GT(promo.Rope->GetMaterial().Tint.a, 0);
    // No key was pressed, so all of this happened within the first shot.
    EXPECT_EQ(promo.ID, 0);
}

TEST_F(SceneEffectsTest, EnteringTheSecondShotLateResetsItsClockSoTheLastFollowsFiveSecondsOn) {
    Enter("PromoScene");
    auto& promo = The<PromoCameraScript>();
    RunSeconds(6);
    // After 6 seconds in the first shot, one tap leads to ID 2. Its clock must start afresh there:
    // ID is still 2 after 4.8 seconds and 3 after 5.2.
    Tap(Key::Space);
    EXPECT_EQ(promo.ID, 2);
    EXPECT_EQ(promo.MyCamera->FarClip, 3);
    EXPECT_TRUE(promo.PromoCharacter->GetNode().IsActive());
    RunSeconds(4.8f);
    EXPECT_EQ(promo.ID, 2);
    RunSeconds(0.4f);
    EXPECT_EQ(promo.ID, 3);
    EXPECT_EQ(promo.MyCamera->FarClip, 5);
    // The third shot is the last, so Space no longer advances.
    Tap(Key::Space);
    EXPECT_EQ(promo.ID, 3);
}

}  // namespace
}  // namespace zv
