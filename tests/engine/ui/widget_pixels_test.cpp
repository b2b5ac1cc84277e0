/*
 * Draws widgets through the real renderer and checks single pixels of the picture. The fixture
 * sets up a camera with a plain background and a HUD, and At turns canvas units into picture
 * fractions for the comparisons. Between them the tests cover fading, clipping, layering, partial
 * fills, batching, anchors at different screen shapes, and how world and immediate widgets relate
 * to walls.
 */
#include "content/ui/interface.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/immediate_gui.h"
#include "support/picture_test.h"

namespace zv {
namespace {

class WidgetPixelsTest : public PictureTest {
protected:
    WidgetPixelsTest() { AddCamera(kZero).Clear = ClearMode::SolidColor; }

    /// The colour at a point of the canvas.
    static Color At(const Image& picture, Vec2 units) {
        // Canvas units are measured from the centre: {0, 0} becomes 0.5, 0.5.
        return ColorAt(picture, units.x / Canvas::Width() + 0.5f, units.y / Canvas::kHeight + 0.5f);
    }

    Interface& screen_ = InterfaceOf(GetScene());
    // Has to be declared after screen_, because members are initialised in this order.
    Ui hud_ = screen_.Hud;
};

TEST_F(WidgetPixelsTest, PanelsFadeAndClipAndLaterWidgetsCoverEarlierOnes) {
    Panel& panel = hud_.Panel("Clip", {-400, 0}, {200, 200});
    panel.SetAlpha(0.5f);
    // The alpha of 2 must be limited before the panel's 0.5 is applied; multiplied as it stands it
    // would give full white.
    Ui(panel).Fade(kWhite.WithAlpha(2));
    screen_.Windows.Sprite("White", {400, 0}, {100, 100}, kRed);
    hud_.Sprite("White", {400, 0}, {200, 200});

    const Image picture = Picture();
    EXPECT_TRUE(Resembles(At(picture, {-400, 90}), kWhite.Shaded(0.5f)));
    EXPECT_TRUE(Resembles(At(picture, {-400, 110}), kBlack));
    // The red sprite was made first and still lies on top, because Windows is drawn over the HUD.
    EXPECT_TRUE(Resembles(At(picture, {400, 0}), kRed));
    EXPECT_TRUE(Resembles(At(picture, {480, 0}), kWhite));
}

TEST_F(WidgetPixelsTest, FillsCutAndBordersKeepTheirSize) {
    // A fill of 0.3 is 108 degrees clockwise from the top. The points below lie at 45 and about 99
    // degrees, which are filled, and at 135 and 315, which are not.
    hud_.Sprite("Disc", {0, 200}, {200, 200}).SetFill(0.3f);
    // A quarter of 400 units reaches from x -200 to -100, so -110 is red and -90 shows the bar's
    // background.
    hud_.Bar({0, 0}, {400, 40}, kRed).SetFill(0.25f);
    hud_.Tile({0, -300}, {1000, 200});

    const Image picture = Picture();
    EXPECT_TRUE(Resembles(At(picture, {50, 250}), kWhite));
    EXPECT_TRUE(Resembles(At(picture, {60, 190}), kWhite));
    EXPECT_TRUE(Resembles(At(picture, {50, 150}), kBlack));
    EXPECT_TRUE(Resembles(At(picture, {-50, 250}), kBlack));
    EXPECT_TRUE(Resembles(At(picture, {-110, 0}), kRed));
    EXPECT_TRUE(Resembles(At(picture, {-90, 0}), palette::kInk));
    // The tile's left edge is at -500; 8 units in, its border must still show although the tile is
    // so wide.
    EXPECT_TRUE(Resembles(At(picture, {-492, -300}), kWhite));
}

TEST_F(WidgetPixelsTest, AScreenOfOutlinedTextAndSpritesIsOneDrawCall) {
    // Drawn empty first, to know how many calls the scene needs without the widgets.
    Picture();
    const auto calls_when_empty = Stats().Calls;
    hud_.Text("I", {}, text::kBanner.Sized(300).Outlined(20, kRed));
    for (int i = 0; i < 20; ++i) Ui(hud_.Card({500, i * 20}, {200, 100})).Hint(Control::A, "Accept", {});

    const Image picture = Picture();
    EXPECT_EQ(Stats().Calls, calls_when_empty + 1);
    EXPECT_TRUE(Resembles(At(picture, {0, 0}), palette::kPaper));
    EXPECT_TRUE(Resembles(At(picture, {0, 120}), kRed));
}

TEST_F(WidgetPixelsTest, AnchorsAndScreenPointsHoldAtEveryShape) {
    // Centred 50 units in from both edges and 100 wide, the sprite fills the corner exactly.
    hud_.Anchored(Edge::TopRight).Sprite("White", {-50, -50}, {100, 100});
    Node& marker = hud_.Sprite("White", {}, {30, 30}, kRed).GetNode();
    for (const glm::ivec2& size : {glm::ivec2(960, 720), glm::ivec2(1200, 540)}) {
        Screen::SetSize(size);
        // The marker is placed anew for each size, so the conversion is tested with the current
        // shape.
        marker.SetPosition(screen_.UICamera.ScreenToWorld({size.x * 0.2f, size.y * 0.7f, 1}));
        const Image picture = Picture();
        EXPECT_TRUE(Resembles(ColorAt(picture, 0.995f, 0.995f), kWhite));
        EXPECT_TRUE(Resembles(ColorAt(picture, 0.92f, 0.995f), kBlack));
        EXPECT_TRUE(Resembles(ColorAt(picture, 0.2f, 0.7f), kRed));
    }
}

TEST_F(WidgetPixelsTest, WallsHideWorldWidgetsButNotImmediateOnes) {
    Ui(GetScene().NewNode("Sign", {0, 0, 5}, {0, 90, 0}))
        .InWorld({}, 0.01f, true)
        .Sprite("White", {}, {400, 400}, kRed);
    // The wall covers x 0 to 2 and stands nearer than the sign at z 5, so it hides only the right
    // part.
    GetScene().NewNode("Wall").Add<MeshRenderer>(MeshBuilder().Block({0, -2, 3}, {2, 2, 4}).Build(),
                                                 Material{.Shader = Shader::Unlit});
    RunFrames();
    const Image picture = Picture();
    EXPECT_TRUE(Resembles(ColorAt(picture, 0.45f, 0.5f), kRed));
    EXPECT_TRUE(Resembles(ColorAt(picture, 0.55f, 0.5f), kWhite));

    struct Readout : Behaviour {
        void Update() override {
            // Given null for a picture, it draws a plain teal rectangle, which must lie over the
            // wall.
            GetScene().GetSystem<ImmediateGui>().Picture({640, 0, 640, 400}, nullptr, palette::kTeal);
        }
    };
    GetScene().NewNode("Readout").Add<Readout>();
    RunFrames();
    EXPECT_TRUE(Resembles(ColorAt(Picture(), 0.55f, 0.5f), palette::kTeal));
}

}  // namespace
}  // namespace zv
