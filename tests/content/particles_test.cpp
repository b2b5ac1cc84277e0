/*
 * Checks that each particle effect changes the picture, by comparing it with one of the bare
 * background.
 */
#include "content/effects/particles.h"

#include "support/picture_test.h"

namespace zv {
namespace {

using ParticleEffectsTest = PictureTest;

TEST_F(ParticleEffectsTest, EachOneShows) {
    using namespace particles;
    Camera& camera = AddCamera({0, 0.5f, -2.5f});
    camera.Clear = ClearMode::SolidColor;
    camera.BackgroundColor = palette::kTeal;
    Screen::SetSize({320, 320});
    const Image empty = Picture();

    int number = 0;
    for (const ParticleSettings& effect : {Blossoms({2, 2}, 1), Steam(), Smoke(), Fire(), Sparks(), Sparkles(), Dust(),
                                           Jet(kWater, 5), Drips(kBlood), Splash(kBlood), Puff()}) {
        Node& node = GetScene().NewNode("Effect");
        node.Add<ParticleSystem>(effect);
        // Effects that do not loop are caught early, after a quarter of a second.
        RunSeconds(effect.Loop ? 1.8f : 0.25f);
        EXPECT_FALSE(std::ranges::equal(Picture(fmt::format("particles{:02}", ++number)).Pixels(), empty.Pixels()))
            << number;
        // Left active, this effect would make the next one's picture differ from the empty one by
        // itself.
        node.SetActive(false);
    }
}

}  // namespace
}  // namespace zv
