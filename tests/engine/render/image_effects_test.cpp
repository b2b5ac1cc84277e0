/*
 * Judges image effects by whole pictures: a test puts effects on a camera, renders with Picture()
 * and reads the pixels that come back. Most cases fill the camera with one flat colour through
 * Filled, so the expected result can be worked out by hand. The last one renders the stage set and
 * compares each effect with a plain picture, since blurring a flat colour would show nothing.
 */
#include "engine/render/image_effects.h"

#include "engine/render/stage_set.h"
#include "support/picture_test.h"

namespace zv {
namespace {

using ImageEffectsTest = PictureTest;

// Returns the camera it was given, so a test can add, fill and use one in a single expression. The
// screen size it sets is shared by the whole game, including cameras added later.
Camera& Filled(Camera& camera, const Color& color) {
    Screen::SetSize({160, 90});
    camera.Clear = ClearMode::SolidColor;
    camera.BackgroundColor = color;
    return camera;
}

TEST_F(ImageEffectsTest, GrayscaleKeepsOnlyColoursNearItsFilter) {
    Camera& camera = Filled(AddCamera(kZero), kBlack);
    auto& effect = camera.GetNode().Add<SelectiveGrayscale>();
    // The share of the red-green difference that survives: 1 is untouched, 0 is grey. 0xA81E22 has
    // red 168 and green 30, so a tolerance of 0.03 allows about 4 steps of 255. A colour with
    // equal red and green would divide by zero.
    const auto colourfulness = [&](const Color& color) {
        camera.BackgroundColor = color;
        const Color seen = ColorAt(Picture(), 0.5f, 0.5f);
        return (seen.r - seen.g) / (color.r - color.g);
    };
    effect.Desaturation = 1;
    EXPECT_NEAR(colourfulness(Color::Hex(0xA81E22)), 1, 0.03f);
    EXPECT_NEAR(colourfulness(palette::kTeal), 0, 0.03f);
    EXPECT_NEAR(colourfulness(palette::kWood), 0, 0.03f);
    effect.Desaturation = 0.5f;
    EXPECT_NEAR(colourfulness(palette::kTeal), 0.5f, 0.03f);
    effect.FilterColor = palette::kTeal;
    EXPECT_NEAR(colourfulness(palette::kTeal), 1, 0.03f);
    effect.SetEnabled(false);
    EXPECT_NEAR(colourfulness(palette::kWood), 1, 0.03f);
}

TEST_F(ImageEffectsTest, NeutralEffectsCostNothingAndTheRestShareOnePassInOrder) {
    Node& node = Filled(AddCamera(kZero), {0.5f, 0.5f, 0.5f}).GetNode();
    auto& tint = node.Add<ColorCorrection>();
    auto& grey = node.Add<SelectiveGrayscale>();
    auto& vignette = node.Add<Vignette>();
    node.Add<NoiseAndGrain>();
    Picture();
    EXPECT_EQ(Stats().Calls, 0);

    tint.Midtones = {0.25f, 0.25f, 0.75f};
    EXPECT_TRUE(Resembles(ColorAt(Picture(), 0.5f, 0.5f), {0.25f, 0.25f, 0.75f}));
    grey.Desaturation = 1;
    vignette.Intensity = 5;
    const Image picture = Picture();
    // The tint must run before the grey: {0.25, 0.25, 0.75} has a brightness near 0.25 + 0.5 *
    // 0.11 = 0.31. With the grey first, 0.5 would stay 0.5 and the tint would then turn it blue.
    EXPECT_TRUE(Resembles(ColorAt(picture, 0.5f, 0.5f), {0.31f, 0.31f, 0.31f}));
    EXPECT_TRUE(Resembles(ColorAt(picture, 0.02f, 0.02f), kBlack));
    EXPECT_EQ(Stats().Calls, 1);
}

// The picture a full-screen camera's effects read is traded rather than copied: what it and other cameras draw must
// still land in the one picture, and nothing of the last frame may show through.
TEST_F(ImageEffectsTest, EffectsOverTheWholePictureKeepOtherCamerasAndNoOldFrame) {
    Camera& whole = Filled(AddCamera(kZero), palette::kVermilion);
    whole.GetNode().Add<PostAntiAliasing>();
    Camera& half = AddCamera(kZero);
    half.Clear = ClearMode::SolidColor;
    half.BackgroundColor = palette::kTeal;
    half.Viewport = {0, 0, 0.5f, 1};
    half.Depth = 1;
    half.GetNode().Add<PostAntiAliasing>();
    // A new colour each time is what would reveal a stale frame: 0.75 lies to the right of the
    // half camera and must follow the change, while 0.25 lies inside it and must stay teal.
    for (const Color& back : {palette::kVermilion, palette::kGold, palette::kLeaf}) {
        whole.BackgroundColor = back;
        const Image picture = Picture();
        EXPECT_TRUE(Resembles(ColorAt(picture, 0.75f, 0.5f), back, 0.02f));
        EXPECT_TRUE(Resembles(ColorAt(picture, 0.25f, 0.5f), palette::kTeal, 0.02f));
    }
}

// Far past its range (a drained atmosphere writes a hundred times as much) a vignette draws as at its strongest: the
// middle of the picture stays, halfway to the corner stays lit, and the corners are black.
TEST_F(ImageEffectsTest, AnOverdrivenVignetteDrawsAsItsStrongest) {
    Node& node = Filled(AddCamera(kZero), {0.5f, 0.5f, 0.5f}).GetNode();
    auto& vignette = node.Add<Vignette>();
    vignette.Intensity = vignette.ChromaticAberration = 5;
    vignette.Blur = 1;
    const Image strongest = Picture();
    vignette.Intensity = vignette.ChromaticAberration = 455;
    vignette.Blur = 91;
    const Image overdriven = Picture();
    for (const float at : {0.5f, 0.3f, 0.02f}) {
        EXPECT_TRUE(Resembles(ColorAt(overdriven, at, at), ColorAt(strongest, at, at), 0.05f)) << at;
    }
    // Two pictures spoilt in the same way would still match each other, so the middle and a corner
    // are also held to fixed values.
    EXPECT_TRUE(Resembles(ColorAt(overdriven, 0.5f, 0.5f), {0.5f, 0.5f, 0.5f}, 0.05f));
    EXPECT_TRUE(Resembles(ColorAt(overdriven, 0.02f, 0.02f), kBlack));
}

TEST_F(ImageEffectsTest, GlareWhitensAndMotionBlurRemembers) {
    Camera& camera = Filled(AddCamera(kZero), {0.3f, 0.3f, 0.3f});
    Bloom& bloom = camera.GetNode().Add<Bloom>();
    EXPECT_TRUE(Resembles(ColorAt(Picture(), 0.5f, 0.5f), camera.BackgroundColor, 0.01f));
    bloom.Intensity = 10;
    bloom.Threshold = 0;
    camera.GetNode().Add<MotionBlur>().BlurAmount = 0.75f;
    EXPECT_TRUE(Resembles(ColorAt(Picture(), 0.5f, 0.5f), kWhite));
    camera.BackgroundColor = kBlack;
    // A quarter of the new black and three quarters of the remembered white: 0.25 * 0 + 0.75 * 1 =
    // 0.75.
    EXPECT_TRUE(Resembles(ColorAt(Picture(), 0.5f, 0.5f), {0.75f, 0.75f, 0.75f}));
}

TEST_F(ImageEffectsTest, BlursSoftenGrainRoughensAndObscuranceDarkens) {
    Screen::SetSize({640, 360});
    BuildStageSet(GetScene(), 30);
    // Stands inside the building, 1.6 above the floor of its second storey, looking towards the
    // front.
    Node& eye = AddCamera({1, 5.6f, 9}, {8, 140, 0}).GetNode();
    const auto measure = [&](const char* name) {
        const Image picture = Picture(name);
        Vec2 sharpness_and_light;
        // x averages the squared step in green from one pixel to the next, y the green itself.
        // Squaring is what makes blur show: one step of 10 gives 100, but the same edge spread
        // over two steps of 5 gives 50.
        for (size_t i = 1; i < picture.Pixels().size(); ++i) {
            const int green = picture.Pixels()[i].g, step = green - picture.Pixels()[i - 1].g;
            sharpness_and_light += Vec2(step * step, green) / static_cast<float>(picture.Pixels().size());
        }
        return sharpness_and_light;
    };
    const Vec2 plain = measure("effect-none");
    const auto with = [&](ImageEffect& effect, const char* name) {
        const Vec2 change = measure(name) / plain;
        // Effects stay on the node, so each is switched off once measured to leave the next one on
        // its own.
        effect.SetEnabled(false);
        return change;
    };

    EXPECT_LT(with(eye.Add<ScreenBlur>(), "effect-blur").x, 0.2f);
    EXPECT_LT(with(eye.Add<DepthOfField>(), "effect-focus").x, 0.8f);
    EXPECT_LT(with(eye.Add<PostAntiAliasing>(), "effect-smooth").x, 0.8f);
    EXPECT_LT(with(eye.Add<AmbientObscurance>(), "effect-obscurance").y, 0.997f);
    auto& grain = eye.Add<NoiseAndGrain>();
    grain.IntensityMultiplier = 3;
    EXPECT_GT(with(grain, "effect-grain").x, 1.2f);
    auto& vignette = eye.Add<Vignette>();
    vignette.Intensity = vignette.ChromaticAberration = 5;
    vignette.Blur = 1;
    EXPECT_LT(with(vignette, "effect-vignette").y, 0.8f);
}

}  // namespace
}  // namespace zv
