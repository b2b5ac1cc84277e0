#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/render/flat_painter.h"
#include "engine/render/lighting.h"
#include "engine/render/listed.h"
#include "engine/render/material.h"

namespace zv {

/// A value drawn evenly between two ends for each particle.
struct Between {
    Between(float value) : Min(value), Max(value) {}  // NOLINT: a plain number is the usual case
    Between(float min, float max) : Min(min), Max(max) {}
    float Min, Max;
};

/// How a `ParticleSystem` emits, and what its particles do and look like.
struct ParticleSettings {
    bool PlayOnEnable = true;
    bool Loop = true;
    /// How long one that does not loop goes on emitting.
    float Duration = 1;
    bool EmissionEnabled = true;
    /// Particles a second.
    float EmissionRate = 10;
    /// Particles let go at once by `Play`.
    int Burst = 0;
    int MaxParticles = 1000;
    /// It starts as if it had long been running.
    bool Prewarm = false;

    /// Particles start anywhere in a box of this size around the node.
    Vec3 Area{0, 0, 0};
    /// They fly along this axis of the node, give or take `Spread` degrees.
    Vec3 Heading{0, 1, 0};
    float Spread = 15;
    Between Speed = 1;
    Between Lifetime = 1;
    /// In metres a second squared, in the world's axes.
    Vec3 Gravity{0, 0, 0};
    /// How many metres they flutter from side to side.
    float Sway = 0;

    /// A soft round dot if empty.
    TexturePtr MainTexture{};
    FlatBlend Blend = FlatBlend::Alpha;
    /// Unlit particles keep their colour at dusk.
    bool Lit = true;
    Between Size = 0.1f;
    /// The size at the end of life, as a multiple of that at the start.
    float Growth = 1;
    /// The most degrees a second that they turn; with 0 they stay upright.
    float Spin = 0;
    /// Draws them out along their flight by the way covered in this many seconds: drops, sparks.
    float Stretch = 0;
    Color StartColor{1, 1, 1, 1};
    /// What that has been multiplied by at the end of life.
    Color EndTint{1, 1, 1, 1};
    /// The shares of life spent fading.
    float FadeIn = 0.05f;
    float FadeOut = 0.3f;
    float CullDistance = 60;
};

/// Emits small pictures that face the camera, in game time and in the world's space. The settings are its own fields.
/// Deactivating it removes the particles.
class ParticleSystem : public Listed<ParticleSystem>, public ParticleSettings {
public:
    explicit ParticleSystem(const ParticleSettings& settings = {}) : ParticleSettings(settings) {}

    /// Starts emitting, unless it already is.
    void Play();
    /// Stops emitting; the particles live on.
    void Stop() { emitting_ = running_out_ = starting_ = false; }
    void Clear();
    void Emit(int count);

    /// From `Play` until `Stop`, or until the frame after one that does not loop has lost its last particle.
    bool IsPlaying() const { return emitting_ || running_out_; }
    /// Those that `Play` is about to let go count already, so a new effect is never taken for a spent one.
    int ParticleCount() const;

    void Advance(float seconds);
    /// Nothing to advance: neither emitting, nor running out, nor holding particles.
    bool IsIdle() const { return !emitting_ && !running_out_ && LiveCount() == 0; }
    /// Holds every live particle.
    Bounds WorldBounds() const;
    void Draw(const View& view, const Lighting& light, FlatPainter& painter) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Where a particle is follows from its age, so nothing is updated for it while it lives.
    struct Particle {
        double Born;
        float Lifetime;
        float Size;
        float Phase;
        Vec3 Origin;
        Vec3 Velocity;
        Color Tint;
    };

    friend class RenderSystem;

    void Spawn(int count, float over_last_seconds);
    size_t LiveCount() const { return particles_.size() - gone_; }
    bool IsGone(size_t particle) const { return deaths_[particle] == kGone; }
    void DropDead();
    /// Puts it among those that are advanced, if it is enabled and not there yet.
    void Wake();

    /// The death of a particle whose place is kept until the dead are many enough to be worth moving the living for.
    static constexpr double kGone = -std::numeric_limits<double>::infinity();

    /// Oldest first, among them the places of the dead.
    std::vector<Particle> particles_;
    /// Each particle's death, beside it: finding the dead reads only these.
    std::vector<double> deaths_;
    size_t gone_ = 0;
    bool emitting_ = false;
    bool running_out_ = false;
    double clock_ = 0;
    double next_death_ = 0;
    float played_for_ = 0;
    float owed_ = 0;
    bool starting_ = false;
    bool awake_ = false;
    std::uint64_t enlisting_ = 0;
};

}  // namespace zv
