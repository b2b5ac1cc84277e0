/*
 * Runs small scenes frame by frame and checks portrait taking, a screen fade, an orbiting camera,
 * a dome that follows the player and a head bob. The tests share one main camera, and the portrait
 * tests add the tool to a sitter in front of it. A portrait is asked for first and finished over
 * the frames that follow, so frames must run between the request and the check of its file. The
 * file numbers expected here count on no portraits being stored when a test begins. The other
 * effects are steered through their fields and the input axes, then read back after a set time.
 */
#include "modes/effects/screen_utilities.h"
#include "engine/input/input_state.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/screen.h"
#include "engine/storage/assets.h"
#include "modes/effects/screen_shot_component.h"
#include "support/picture_test.h"

namespace zv {
namespace {

class ScreenUtilitiesTest : public PictureTest {
protected:
    /// A sitter two metres in front of the main camera, facing it.
    ScreenShotComponent& AddPortraitTool() {
        Node& sitter = GetScene().NewNode("Sitter", {0, 0, 2}, {0, 180, 0});
        return sitter.Add<ScreenShotComponent>();
    }
    // ASSERT_TRUE leaves just this helper when a write fails and the calling test goes on, so a
    // failed Put also shows up in the path checks after it.
    static void Put(std::string_view path) { ASSERT_TRUE(Assets::Write(path, Image(4, 4).EncodePng())); }

    Camera& camera_ = AddCamera({0, 1, 0});
};

TEST_F(ScreenUtilitiesTest, PortraitsAreNumberedFromOneAndFillTheFirstGap) {
    EXPECT_EQ(ScreenShotComponent::NextPortraitPath(), "PackagedAssets/RandomPortrait_1.png");
    Put("PackagedAssets/RandomPortrait_1.png");
    Put("PackagedAssets/RandomPortrait_3.png");
    // With 1 and 3 taken the lowest free number is 2, not one past the highest. Once 2 is filled
    // as well, the next is 4.
    EXPECT_EQ(ScreenShotComponent::NextPortraitPath(), "PackagedAssets/RandomPortrait_2.png");
    Put("PackagedAssets/RandomPortrait_2.png");
    EXPECT_EQ(ScreenShotComponent::NextPortraitPath(), "PackagedAssets/RandomPortrait_4.png");
}

// The square is cut from within the picture however small the screen, and the camera is given back afterwards.
TEST_F(ScreenUtilitiesTest, ADisplayPortraitIsASquareWithinTheScreenAndTheCameraComesBack) {
    struct Case {
        glm::ivec2 Screen, Square;
    };
    ScreenShotComponent& tool = AddPortraitTool();
    RunFrames();
    const Vec3 eye = camera_.GetNode().Position();
    int number = 0;
    // Each side of the cut is the smaller of 512 and the screen's side: 1280x720 gives 512x512,
    // 400x300 stays whole, and 600x480 gives 512x480. On a small screen the result is therefore no
    // longer square.
    for (const Case& row :
         {Case{{1280, 720}, {512, 512}}, Case{{400, 300}, {400, 300}}, Case{{600, 480}, {512, 480}}}) {
        Screen::SetSize(row.Screen);
        ASSERT_TRUE(tool.TakeScreenshotFromDisplay());
        // These three checks come before any frame runs. The request itself switches the camera to
        // orthographic and marks the tool busy, and a second request is refused with false until
        // the first is done.
        EXPECT_TRUE(camera_.Orthographic);
        EXPECT_FALSE(tool.IsReadyToScreenshotDisplay());
        EXPECT_FALSE(tool.TakeScreenshotFromDisplay());
        EXPECT_TRUE(RunUntil([&] { return tool.IsReadyToScreenshotDisplay(); }, 1));
        // Portraits of earlier rows stay in storage, so the number rises by one with each row.
        const std::string path = fmt::format("PackagedAssets/RandomPortrait_{}.png", ++number);
        EXPECT_EQ(tool.ScreenshotPath, path);
        const Image portrait = Image::Load(path).value();
        EXPECT_EQ(portrait.Width(), row.Square.x);
        EXPECT_EQ(portrait.Height(), row.Square.y);
        // The projection and the position are both compared with their state before the request. A
        // camera left orthographic or moved would spoil the player's view after a portrait.
        EXPECT_FALSE(camera_.Orthographic);
        EXPECT_EQ(camera_.GetNode().Position(), eye);
    }
}

TEST_F(ScreenUtilitiesTest, ThePortraitKeyTakesOneForEachPress) {
    ScreenShotComponent& tool = AddPortraitTool();
    RunFrames();
    InputState::Current().SetKey(Key::O, true);
    RunFrames();
    EXPECT_TRUE(tool.StillProcessing);
    // The key is still down through these frames. A tool that looked at the key's state instead of
    // its press would go on to write portrait 2 here.
    RunFrames(10);
    EXPECT_TRUE(Assets::Exists("PackagedAssets/RandomPortrait_1.png"));
    EXPECT_FALSE(Assets::Exists("PackagedAssets/RandomPortrait_2.png"));
    InputState::Current().SetKey(Key::O, false);
    // Frames have to run with the key up, or the tool would never see the release and the next
    // SetKey would look like the same long press.
    RunFrames();
    InputState::Current().SetKey(Key::O, true);
    RunFrames(3);
    InputState::Current().SetKey(Key::O, false);
    EXPECT_TRUE(Assets::Exists("PackagedAssets/RandomPortrait_2.png"));
}

// With no folder to write into, the tool gives the camera back and is ready again.
TEST_F(ScreenUtilitiesTest, APortraitThatCannotBeWrittenGivesTheCameraBack) {
    // A plain file now holds the folder's name, so no portrait can be stored beneath it and the
    // write is bound to fail.
    ASSERT_TRUE(Assets::Write("PackagedAssets", "a file where the folder should be"));
    ScreenShotComponent& tool = AddPortraitTool();
    RunFrames();
    ASSERT_TRUE(tool.TakeScreenshotFromDisplay());
    EXPECT_TRUE(RunUntil([&] { return tool.IsReadyToScreenshotDisplay(); }, 1));
    EXPECT_FALSE(camera_.Orthographic);
    TakeProblems(Problem::Failure);
}

TEST_F(ScreenUtilitiesTest, AnOffScreenPortraitHasTheTexturesSizeAndNeedsItsCamera) {
    ScreenShotComponent& tool = AddPortraitTool();
    // The two sides differ so that a swap of width and height would show in the picture.
    tool.TextureWidth = 96;
    tool.TextureHeight = 64;
    RunFrames();
    ASSERT_TRUE(GetScene().Find("TextureCamera"));
    tool.TakeScreenshot();
    RunFrames(3);
    const Image portrait = Image::Load("PackagedAssets/RandomPortrait_1.png").value();
    EXPECT_EQ(portrait.Width(), 96);
    EXPECT_EQ(portrait.Height(), 64);
    EXPECT_FALSE(tool.CameraComponent->IsEnabled());

    // With its camera destroyed, a request must end without a picture. The frames before the next
    // request let the tool meet the scene without it.
    tool.CameraObject->Destroy();
    RunFrames();
    tool.TakeScreenshot();
    RunFrames(3);
    EXPECT_FALSE(Assets::Exists("PackagedAssets/RandomPortrait_2.png"));
    // The line is matched by its ending, so whatever the log puts ahead of the message does not
    // matter. The count of exactly one also shows that the complaint is not repeated in each of
    // the three frames.
    EXPECT_EQ(std::ranges::count_if(LogLines(),
                                    [](const std::string& line) {
                                        return line.ends_with("ScreenShotComponent: Cannot access TextureCamera.");
                                    }),
              1);
}

// Two portraits under way at once, off screen and from the display, each keep a file of their own.
TEST_F(ScreenUtilitiesTest, PortraitsTakenTogetherDoNotOverwriteEachOther) {
    ScreenShotComponent& tool = AddPortraitTool();
    RunFrames();
    // No frame runs between the three requests, so they overlap. Each must still end up with its
    // own number, which gives files 1, 2 and 3.
    tool.TakeScreenshot();
    tool.TakeScreenshot();
    ASSERT_TRUE(tool.TakeScreenshotFromDisplay());
    RunFrames(4);
    EXPECT_TRUE(Assets::Exists("PackagedAssets/RandomPortrait_1.png"));
    EXPECT_TRUE(Assets::Exists("PackagedAssets/RandomPortrait_2.png"));
    EXPECT_TRUE(Assets::Exists("PackagedAssets/RandomPortrait_3.png"));
    EXPECT_FALSE(tool.StillProcessing);
}

TEST_F(ScreenUtilitiesTest, TheFadeStaysBetweenClearAndOpaque) {
    auto& fade = GetScene().NewNode("Fade").Add<FadeInOut>();
    // The fade runs towards clear without being told to, while fadeIn raises alpha towards opaque.
    // Five seconds are more than enough either way, and the exact comparisons show that alpha
    // stops at 0 and 1 without overshooting.
    RunSeconds(5);
    EXPECT_EQ(fade.alpha, 0);
    fade.fadeIn();
    RunSeconds(5);
    EXPECT_EQ(fade.alpha, 1);
    // A direction of 0 holds alpha where it is, even halfway.
    fade.fadeDir = 0;
    fade.alpha = 0.4f;
    RunSeconds(1);
    EXPECT_EQ(fade.alpha, 0.4f);
}

TEST_F(ScreenUtilitiesTest, TheOrbitCameraKeepsItsPitchAndDistanceWithinTheirLimits) {
    struct Angle {
        float In, Min, Max, Out;
    };
    // A whole turn is taken off or added before the limits apply: -370 becomes -10 and 400 becomes
    // 40, both within -20 to 80. 90 and -30 need no turn and are held at 80 and -20, and 5 passes
    // unchanged.
    for (const Angle& row : {Angle{-370, -20, 80, -10}, Angle{400, -20, 80, 40}, Angle{90, -20, 80, 80},
                             Angle{-30, -20, 80, -20}, Angle{5, 0.5f, 10, 5}}) {
        EXPECT_EQ(MouseOrbitAndZoom::ClampAngle(row.In, row.Min, row.Max), row.Out) << row.In;
    }
    Node& target = GetScene().NewNode("Target", {0, 1, 5});
    auto& orbit = camera_.GetNode().Add<MouseOrbitAndZoom>();
    orbit.target = target;
    RunFrames();
    EXPECT_NEAR(Distance(camera_.GetNode().Position(), target.Position()), 10, 1e-4f);

    // One unit of scroll brings the camera 2 closer, from 10 to 8. The axis goes back to 0
    // afterwards, or later frames would keep zooming.
    Input::SetOnScreen(Axis::MouseScrollWheel, 1);
    RunFrames();
    Input::SetOnScreen(Axis::MouseScrollWheel, 0);
    EXPECT_EQ(orbit.distance, 8);
    // A negative mouse movement raises the pitch. One this large would go far past the limit, so
    // it must stop at exactly 80.
    Input::SetOnScreen(Axis::MouseY, -100);
    RunFrames(3);
    Input::SetOnScreen(Axis::MouseY, 0);
    EXPECT_EQ(orbit.y, 80);
    // At 2 per unit this would carry the distance well below zero, so it has to be held at 0.5.
    Input::SetOnScreen(Axis::MouseScrollWheel, 100);
    RunFrames(2);
    EXPECT_EQ(orbit.distance, 0.5f);
}

TEST_F(ScreenUtilitiesTest, TheDomeFollowsThePlayerAndTheCameraBobsOnlyWhileWalking) {
    Node& player = GetScene().NewNode("Player", {3, 2, -4});
    auto& dome = GetScene().NewNode("Dome").Add<SCS>();
    dome.Player = player;
    dome.height = 10;
    // Damping this strong lets the dome settle within the second, so its position can be compared
    // exactly: the player's x and z, and y at 2 + 10 = 12.
    dome.heightDamping = 100;
    dome.CloudsSpeed = 30;
    RunSeconds(1);
    EXPECT_EQ(dome.GetNode().Position(), Vec3(3, 12, -4));
    // A cloud speed of 30 turns the dome 30 degrees in one second. The tolerance leaves room for
    // the time of a frame.
    EXPECT_NEAR(dome.GetNode().EulerAngles().y, 30, 0.5f);

    auto& bob = GetScene().NewNode("Head", {0, 1.6f, 0}).Add<walk>();
    bob.midpoint = 1.6f;
    RunSeconds(0.5f);
    EXPECT_EQ(bob.GetNode().LocalPosition().y, 1.6f);
    Input::SetOnScreen(Axis::Vertical, 1);
    // Both start outside the range of the bob, so the first frame replaces them.
    float lowest = 2, highest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        lowest = std::min(lowest, bob.GetNode().LocalPosition().y);
        highest = std::max(highest, bob.GetNode().LocalPosition().y);
    }
    Input::SetOnScreen(Axis::Vertical, 0);
    // The head swings 0.02 to either side of the midpoint 1.6, and sixty frames are enough to
    // reach both ends.
    EXPECT_NEAR(highest, 1.62f, 0.002f);
    EXPECT_NEAR(lowest, 1.58f, 0.002f);
    // Letting go of the axis puts the head back on the midpoint exactly, not wherever the swing
    // had left it.
    RunFrames(2);
    EXPECT_EQ(bob.GetNode().LocalPosition().y, 1.6f);
}

}  // namespace
}  // namespace zv
