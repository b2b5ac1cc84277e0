/*
 * Builds the effect templates for the castle's foes and returns them together in one struct. Most
 * start from a particle preset, which `Burst` turns into a single puff; colour, area or size are
 * then adjusted before the template is made with its lifetime and sound. Two differ: the lightning
 * adds a mesh of its own, and the candle fire keeps burning for a while.
 */
#include "content/castle/foe_effects.h"

#include "content/castle/castle_effects.h"
#include "content/effects/particles.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace zv {
namespace {

constexpr Color kGraveDust = Color::Hex(0x8E8270);
constexpr Color kInkRed = Color::Hex(0xA81E22);
constexpr Color kVoid = Color::Hex(0x3B1E5C);
constexpr Color kEmber = Color::Hex(0xF08A2A);

// Works on its own copy of the settings. With no loop and a rate of zero, `count` is all that
// comes out, and being unlit, the particles keep their colour in the dark castle.
ParticleSettings Burst(ParticleSettings settings, int count) {
    settings.Loop = false;
    settings.EmissionRate = 0;
    settings.Burst = count;
    settings.Lit = false;
    return settings;
}

/// A jagged bolt from the sky to the floor, drawn flat and bright.
Node& Lightning(Scene& scene) {
    // The bolt's mesh is a child of this node, so it goes with it after 0.45 seconds.
    Node& bolt = AddEffectTemplate(scene, "Lightning", 0.45f);
    MeshBuilder b;
    b.Paint(0xFFF4B0).Glow();
    const Vec3 points[] = {{0, 3, 0}, {0.25f, 2.2f, 0}, {-0.15f, 1.5f, 0}, {0.2f, 0.8f, 0}, {-0.05f, 0, 0}};
    // Five points make four beams. Testing `i + 1` keeps the last beam from reading past the end.
    for (size_t i = 0; i + 1 < std::size(points); ++i) b.Beam(points[i], points[i + 1], {0.09f, 0.09f});
    // Lowered by half a unit, so the bolt runs from y 2.5 down to -0.5 around the effect's own
    // position.
    bolt.AddChild("Bolt", {0, -0.5f, 0}).Add<MeshRenderer>(b.Build("CastleBolt")).CastShadows = false;
    ParticleSettings sparks = Burst(particles::Sparks(), 24);
    sparks.StartColor = Color::Hex(0xFFF4B0);
    bolt.Add<ParticleSystem>(sparks);
    bolt.Add<AudioSource>("castle_lightning").Playing();
    return bolt;
}

}  // namespace

FoeEffects AddFoeEffects(Scene& scene) {
    ParticleSettings dust = Burst(particles::Dust(), 26);
    dust.StartColor = kGraveDust;
    dust.Area = {0.8f, 0.1f, 0.5f};
    ParticleSettings burst = Burst(particles::Splash(kInkRed), 30);
    ParticleSettings spark = Burst(particles::Sparks(), 16);
    ParticleSettings impact = Burst(particles::Dust(), 34);
    impact.StartColor = kVoid;
    impact.Area = {1.2f, 0.1f, 0.6f};
    ParticleSettings black = Burst(particles::Puff(), 20);
    black.StartColor = kVoid;
    black.Size = 0.35f;
    // Does not go through `Burst`, which would set its rate to zero. It emits for 2.4 seconds and
    // its template lasts 3.5, leaving 1.1 seconds for the last flames to die out.
    ParticleSettings fire = particles::Fire();
    fire.Duration = 2.4f;
    fire.Loop = false;
    ParticleSettings shards = Burst(particles::Dust(), 18);
    shards.StartColor = Color::Hex(0xC58B57);
    // The same fire preset, but here all 36 particles come at once.
    ParticleSettings blast = Burst(particles::Fire(), 36);
    blast.Speed = {1.5f, 3.5f};
    blast.Spread = 180;
    ParticleSettings flare = Burst(particles::Sparks(), 20);
    flare.StartColor = kEmber;
    // These initializers must follow the order in which `FoeEffects` declares its fields. `Dust`
    // and `JarBlast` name no sound, so their templates get no audio source.
    return {
        .Dust = AddBurstTemplate(scene, "ZombieDust", dust, 1.5f),
        .Burst = AddBurstTemplate(scene, "InkBurst", burst, 1.5f, "castle_zombie_hit"),
        .Spark = AddBurstTemplate(scene, "WhipSpark", spark, 0.8f, "castle_hit_spark"),
        .GroundImpact = AddBurstTemplate(scene, "GroundImpact", impact, 1.5f, "castle_spell"),
        .BlackExplosion = AddBurstTemplate(scene, "BlackExplosion", black, 1.5f, "castle_orb_burst"),
        .Fire = AddBurstTemplate(scene, "CandleFire", fire, 3.5f, "castle_fire"),
        .JarBlast = AddBurstTemplate(scene, "JarBlast", shards, 1.2f),
        .Explosion = AddBurstTemplate(scene, "LordExplosion", blast, 1.5f, "castle_explosion"),
        .Lightning = Lightning(scene),
        .FireballBurst = AddBurstTemplate(scene, "FireballBurst", flare, 1, "castle_fireball"),
    };
}

}  // namespace zv
