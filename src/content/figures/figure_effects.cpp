/*
 * Gives a figure its particle effects and stains, and paints the textures for those stains.
 * `AddStudentEffects` hangs emitters on the model or on single bones and stores them in the
 * `StudentFigure`, so that other code can start them. Nothing shows at first: hearts and speech
 * lines are told not to play when enabled, steam, drips and flames sit on inactive nodes, and the
 * stain's projector is disabled and has no texture yet.
 */
#include "content/effects/particles.h"
#include "content/figures/memo.h"
#include "content/figures/student_figure.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

ParticleSystem& AddEmitter(Node& parent, std::string_view name, const Vec3& position,
                           const ParticleSettings& settings) {
    return parent.AddChild(name, position).Add<ParticleSystem>(settings);
}

void Splash(Image& image, Vec2 centre, float radius, Pixel paint) {
    const int size = image.Width();
    for (int y = static_cast<int>(centre.y - radius); y <= centre.y + radius; ++y) {
        for (int x = static_cast<int>(centre.x - radius); x <= centre.x + radius; ++x) {
            // Paint that leaves one edge comes back at the opposite one, so the stain tiles: in an
            // image of 256, x = -3 lands on 253. Adding `size` once is enough only while a splash
            // reaches less than one image width past the top or left edge. The image must be
            // square, as its width serves for both axes.
            if (glm::distance(Vec2(x, y), centre) < radius) image.At((x + size) % size, (y + size) % size) = paint;
        }
    }
}

}  // namespace

TexturePtr StainTexture(uint32_t color, int level, uint32_t pattern) {
    const auto paint = [&] {
        constexpr int kSize = 256;
        constexpr float kDripStep = 2;
        // The bare ground has the stain's own colour at zero alpha, so that filtered edges do not
        // blend towards another colour.
        Image image(kSize, kSize, Pixel::From(Color::Hex(color, 0)));
        // Blood is nearly opaque, while other liquids let the clothes show through.
        const Pixel wet = Pixel::From(Color::Hex(color, color == kBloodColor ? 0.92f : 0.35f));
        // The same seed for every level, so that each adds to the last.
        RandomSource random(pattern);
        // Level 1 makes 6 splashes, level 2 makes 14 and level 5 makes 50; level 0 leaves the
        // image bare. The body must draw the same random numbers whatever the level, or the first
        // 6 splashes of level 2 would no longer be those of level 1.
        for (int splash = 0; splash < level * (level + 5); ++splash) {
            // Braces evaluate the two draws from left to right, whereas the arguments of a call
            // have no fixed order.
            const Vec2 centre{random.Value() * kSize, random.Value() * kSize};
            const float radius = random.Range(5.0f, 13.0f), run = random.Range(1.0f, 3.0f);
            Splash(image, centre, radius, wet);
            // A run of small dabs down from the centre: radius 10 and run 2 give 10 dabs, at 0 to
            // 18 pixels. The smallest dab is 2.5 pixels across, more than the step of 2, so they
            // join into one streak.
            for (int drip = 0; kDripStep * drip < radius * run; ++drip)
                Splash(image, centre + Vec2(0, kDripStep * drip), radius * 0.25f, wet);
            for (int drop = 0; drop < 6; ++drop)
                Splash(image, centre + Vec2(random.InsideUnitSphere()) * radius * 2.2f, radius * 0.3f, wet);
        }
        return Texture::From(std::move(image), "Stain");
    };
    // `paint` reads the colour, level and pattern, and the same three go to `Memo` beside it.
    // Another input to the painting would have to join them.
    return Memo(paint, color, level, pattern);
}

Projector& AddStain(const Figure& figure) {
    auto& stain = figure.Character->AddChild("Stain").Add<Projector>(nullptr, figure.MyRenderer->GetNode());
    stain.Size = Vec3(0.8f);
    stain.SetEnabled(false);
    return stain;
}

Array<Ref<Node>> AddSteam(const Figure& figure, std::string_view name, const Color& color) {
    Array<Ref<Node>> puffs;
    // One emitter for each height, so that steam rises along the whole body. The caller gets all
    // four and has to switch them together.
    for (const float height : {0.3f, 0.6f, 0.9f, 1.2f}) {
        const ParticleSettings steam{.EmissionRate = 3,
                                     .Area = {0.4f, 0.2f, 0.4f},
                                     .Speed = 0.18f,
                                     .Lifetime = 1.4f,
                                     .MainTexture = particles::Steam().MainTexture,
                                     .Size = {0.25f, 0.4f},
                                     .Growth = 1.6f,
                                     .StartColor = color.WithAlpha(0.4f),
                                     .FadeIn = 0.25f,
                                     .FadeOut = 0.6f};
        puffs.Add(AddEmitter(*figure.Character, name, {0, height, 0}, steam).GetNode().SetActive(false));
    }
    return puffs;
}

ParticleSystem& AddHearts(const Figure& figure) {
    // The node stays active and only the emitter waits, so it has to be played, not just
    // activated.
    return AddEmitter(*figure.Character, "Hearts", {0, 1.55f, 0},
                      {.PlayOnEnable = false,
                       .EmissionRate = 5,
                       .Area = {0.45f, 0.2f, 0.45f},
                       .Speed = 0.3f,
                       .Lifetime = 1.3f,
                       .Sway = 0.04f,
                       .MainTexture = Texture::Named("figures/heart"),
                       .Lit = false,
                       .Size = {0.06f, 0.11f},
                       .CullDistance = 25});
}

void AddStudentEffects(StudentFigure& figure) {
    Node& model = *figure.Character;
    figure.Hearts = AddHearts(figure);
    figure.SpeechLines = AddEmitter(figure[Bone::Head], "SpeechLines", {0.15f, 0.16f, 0.1f},
                                    {.PlayOnEnable = false,
                                     .EmissionRate = 2.5f,
                                     .Heading = {0.4f, 0.9f, 0.2f},
                                     .Spread = 35,
                                     .Speed = 0.28f,
                                     .Lifetime = 0.7f,
                                     .MainTexture = Texture::Named("figures/chatter"),
                                     .Lit = false,
                                     .Size = 0.07f,
                                     .Growth = 1.5f,
                                     .CullDistance = 15});
    figure.WashSteam = AddSteam(figure, "WashSteam");
    figure.ElectroSteam = AddSteam(figure, "ElectroSteam", Color::Hex(0x55525E));

    // With no speed of their own, the drips are moved by gravity: from rest they fall 0.5 * 7 *
    // 0.45^2, about 0.7 m, in a lifetime.
    figure.LiquidEmitters = {AddEmitter(model, "Drips", {0, 0.95f, 0},
                                        {.EmissionRate = 22,
                                         .Area = {0.36f, 0.9f, 0.24f},
                                         .Speed = 0,
                                         .Lifetime = 0.45f,
                                         .Gravity = {0, -7, 0},
                                         .Size = 0.018f,
                                         .Stretch = 0.02f})};
    // Here gravity points up, so the flames climb faster as they age. Being on bones, the two
    // emitters follow the body when it bends or falls.
    for (const Bone bone : {Bone::Hips, Bone::Spine3}) {
        figure.FireEmitters.Add(AddEmitter(figure[bone], "Flames", kZero,
                                           {.EmissionRate = 30,
                                            .Area = {0.35f, 0.5f, 0.3f},
                                            .Speed = 0.1f,
                                            .Lifetime = 0.55f,
                                            .Gravity = {0, 3.5f, 0},
                                            .MainTexture = particles::Fire().MainTexture,
                                            .Lit = false,
                                            .Size = {0.22f, 0.38f},
                                            .Growth = 0.35f,
                                            .EndTint = palette::kVermilion}));
    }
    // The braces copy both lists, but the copied refs still lead to the same emitters.
    for (const auto& emitters : {figure.LiquidEmitters, figure.FireEmitters}) {
        for (const Ref<ParticleSystem>& emitter : emitters) emitter->GetNode().SetActive(false);
    }
    figure.LiquidProjector = AddStain(figure);
    // The three liquids share the default pattern, and so the places of their splashes; they
    // differ in colour and, for blood, in opacity.
    figure.WaterTexture = StainTexture(0x2F5F9A, 5);
    figure.BloodTexture = StainTexture(kBloodColor, 5);
    figure.GasTexture = StainTexture(0xB8932A, 5);
}

}  // namespace zv
