/*
 * Supplies settings for the game's particle effects as plain values that a caller can change
 * before use. Some are built from others: smoke starts from steam, and drips and splashes from the
 * liquid jet, so a change to a base reaches the effects made from it. Fields are named in the
 * order ParticleSettings declares them, as designated initialisers require.
 */
#include "content/effects/particles.h"

#include "engine/render/texture.h"

namespace zv::particles {
namespace {

const Vec3 kFalling(0, -9.8f, 0);

TexturePtr Art(const std::string& name) {
    return Texture::Named("effects/" + name);
}

// Works on its own copy and replaces only the loop, duration and burst. EmissionRate stays as it
// was, so Splash still carries the jet's 100.
ParticleSettings Once(ParticleSettings settings, int count) {
    settings.Loop = false;
    settings.Duration = 0;
    settings.Burst = count;
    return settings;
}

}  // namespace

// Lifetime is the distance over the middle speed: 5 m at 0.8 m/s gives 6.25 s. At 100 petals a
// second that is 625 alive, under the limit of 700, which a fall of more than 5.6 m would pass.
ParticleSettings Blossoms(Vec2 area, float fall) {
    constexpr float kSpeed = 0.8f;
    return {.EmissionRate = 100,
            .MaxParticles = 700,
            .Prewarm = true,
            .Area = {area.x, 0.5f, area.y},
            .Heading = {0.35f, -1, 0.1f},
            .Speed = {0.8f * kSpeed, 1.2f * kSpeed},
            .Lifetime = fall / kSpeed,
            .Sway = 0.3f,
            .MainTexture = Art("Petal"),
            .Size = {0.06f, 0.1f},
            .Spin = 200,
            .StartColor = Color::Hex(0xFBCBD8),
            .FadeOut = 0.1f,
            .CullDistance = 30};
}

ParticleSettings Steam() {
    return {.EmissionRate = 8,
            .MaxParticles = 40,
            .Area = {0.4f, 0.1f, 0.4f},
            .Speed = {0.3f, 0.6f},
            .Lifetime = {1.4f, 2.2f},
            .Sway = 0.08f,
            .MainTexture = Art("Puff"),
            .Size = {0.2f, 0.35f},
            .Growth = 2.2f,
            .Spin = 25,
            .StartColor = kWhite.WithAlpha(0.5f),
            .FadeIn = 0.2f,
            .FadeOut = 0.6f};
}

// Steam's rate and limit still apply: 8 a second for at most 4 s is 32 puffs, within its 40. The
// sideways gravity acts as a steady wind.
ParticleSettings Smoke() {
    ParticleSettings smoke = Steam();
    smoke.Speed = {0.9f, 1.3f};
    smoke.Lifetime = {3, 4};
    smoke.Gravity = {0.2f, 0, 0};
    smoke.Growth = 6;
    smoke.StartColor = Color::Hex(0x5A5C6E, 0.85f);
    smoke.CullDistance = 200;
    return smoke;
}

// Gravity points up here, so the flames gain speed as they rise.
ParticleSettings Fire() {
    return {.EmissionRate = 22,
            .Area = {0.25f, 0.1f, 0.25f},
            .Speed = {0.4f, 0.8f},
            .Lifetime = {0.45f, 0.8f},
            .Gravity = {0, 1, 0},
            .MainTexture = Art("Flame"),
            .Lit = false,
            .Size = {0.25f, 0.42f},
            .Growth = 0.25f,
            .EndTint = {1, 0.55f, 0.4f, 1},
            .FadeIn = 0.12f,
            .FadeOut = 0.15f};
}

ParticleSettings Sparks() {
    return {.EmissionRate = 60,
            .Spread = 100,
            .Speed = {1.5f, 3.5f},
            .Lifetime = {0.15f, 0.4f},
            .Gravity = kFalling * 0.5f,
            .MainTexture = Art("Drop"),
            .Lit = false,
            .Size = 0.025f,
            .Stretch = 0.05f,
            .StartColor = Color::Hex(0xFFE27A)};
}

ParticleSettings Sparkles() {
    return {.EmissionRate = 7,
            .Area = Vec3(0.3f),
            .Speed = 0.12f,
            .Lifetime = {0.6f, 1},
            .MainTexture = Art("Sparkle"),
            .Lit = false,
            .Size = {0.06f, 0.13f},
            .FadeIn = 0.4f,
            .FadeOut = 0.4f};
}

ParticleSettings Dust() {
    return {.EmissionRate = 10,
            .Area = Vec3(0.1f),
            .Spread = 180,
            .Speed = 0.12f,
            .Lifetime = {0.7f, 1.2f},
            .Gravity = {0, -0.25f, 0},
            .MainTexture = Art("Puff"),
            .Size = {0.04f, 0.08f},
            .Growth = 2.5f,
            .Spin = 40,
            .StartColor = kWhite.WithAlpha(0.55f),
            .FadeOut = 0.7f,
            .CullDistance = 20};
}

ParticleSettings Jet(const Color& liquid, float speed, float spread) {
    // A drop thrown straight up is back at its starting height after 2 * speed / 9.8 seconds,
    // about 1.02 s at 5 m/s. The minimum of 0.6 s gives slow jets time to be seen, and keeps
    // Drips, with speed 0, from having no lifetime.
    const float flight = std::max(2 * speed / -kFalling.y, 0.6f);
    return {.EmissionRate = 100,
            .Spread = spread,
            .Speed = {0.75f * speed, speed},
            .Lifetime = flight,
            .Gravity = kFalling,
            .MainTexture = Art("Drop"),
            .Size = {0.03f, 0.065f},
            .Stretch = 0.025f,
            .StartColor = liquid,
            .FadeIn = 0,
            .FadeOut = 0.15f};
}

ParticleSettings Drips(const Color& liquid) {
    // With no speed of their own the drops just fall, about 1.8 m in their 0.6 s.
    ParticleSettings drips = Jet(liquid, 0);
    drips.EmissionRate = 5;
    drips.Area = {0.25f, 0.2f, 0.25f};
    drips.Size = {0.02f, 0.03f};
    return drips;
}

ParticleSettings Splash(const Color& liquid) {
    return Once(Jet(liquid, 2.8f, 60), 40);
}

ParticleSettings Puff() {
    return Once({.Area = {0.5f, 1.5f, 0.5f},
                 .Spread = 120,
                 .Speed = {0.1f, 0.4f},
                 .Lifetime = {1, 1.5f},
                 .MainTexture = Art("Puff"),
                 .Size = {0.55f, 0.8f},
                 .Growth = 1.4f,
                 .Spin = 40,
                 .FadeOut = 0.4f},
                26);
}

}  // namespace zv::particles
