/*
 * Emits particles and draws them as quads turned to the camera, working out each one's place from
 * its birth, start and velocity instead of moving it. Play only raises flags; Advance then moves
 * the clock, drops the dead and spawns what is due, while Draw reads the result without changing
 * it. Particles and their deaths lie in two parallel vectors that must grow, shrink and move
 * together, with gone_ counting the dead places still in them. Wake enters the system in
 * RenderSystem's list of those to advance, and awake_ records that it is there.
 */
#include "engine/render/particle_system.h"

#include <limits>
#include <random>
#include <utility>

#include "engine/render/texture.h"
#include "engine/render/transforms.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

constexpr float kSmallestPixels = 1.5f;
/// Particles fade as they come this near, rather than cover the screen.
constexpr float kNearFade = 0.6f;

/// Particles have their own random numbers, so that the particle setting cannot change what happens in the game.
float Pick(Between range) {
    // One sequence serves every system and starts from the default seed, so the numbers a system
    // gets depend on the order in which systems spawn.
    static std::minstd_rand numbers;
    return range.Min + (range.Max - range.Min) * static_cast<float>(numbers()) / static_cast<float>(numbers.max());
}

const Texture& SoftDot() {
    static const TexturePtr dot = [] {
        constexpr int kSide = 32;
        Image image(kSide, kSide);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const float from_centre = glm::length((Vec2(x, y) + 0.5f) * (2.0f / kSide) - 1.0f);
                // Opaque out to 0.57 of the half-width and clear from 0.97 on, so the corners of
                // the quad never show.
                image.At(x, y) = Pixel::From({1, 1, 1, glm::smoothstep(0.0f, 0.4f, 0.97f - from_centre)});
            }
        }
        return Texture::From(std::move(image));
    }();
    return *dot;
}

float Ramp(float value, float length) {
    // A length of 0 gives 1 for a value of 0 or more, which turns that fade off.
    return value >= length ? 1 : std::max(value, 0.0f) / std::max(length, 1e-6f);
}

}  // namespace

void ParticleSystem::OnEnable() {
    Listed::OnEnable();
    // Wake sorts by this number, so it must be set before Play can call it.
    enlisting_ = GetScene().GetSystem<RenderSystem>().NextEnlisting();
    if (PlayOnEnable) Play();
    // Play does nothing if it was already called while disabled, so such a system is woken here.
    if (!IsIdle()) Wake();
}

void ParticleSystem::OnDisable() {
    Listed::OnDisable();
    Stop();
    Clear();
    if (std::exchange(awake_, false)) GetScene().GetSystem<RenderSystem>().Rest(*this);
}

void ParticleSystem::Wake() {
    if (awake_ || !IsRunning()) return;
    awake_ = true;
    GetScene().GetSystem<RenderSystem>().Wake(*this);
}

void ParticleSystem::Play() {
    if (emitting_) return;
    // The first particles wait for the frame's end, by when a new copy has been put in its place.
    emitting_ = starting_ = true;
    played_for_ = 0;
    owed_ = 0;
    Wake();
}

int ParticleSystem::ParticleCount() const {
    // Counts at least one when only a rate is set, and the whole burst when that is larger.
    const int imminent = starting_ && EmissionEnabled ? std::max(Burst, EmissionRate > 0 ? 1 : 0) : 0;
    return static_cast<int>(LiveCount()) + imminent;
}

void ParticleSystem::Clear() {
    particles_.clear();
    deaths_.clear();
    gone_ = 0;
}

void ParticleSystem::Emit(int count) {
    Spawn(count, 0);
}

void ParticleSystem::Spawn(int count, float over_last_seconds) {
    // Dead places still kept in the vectors do not count against the limit.
    count = std::min(count, MaxParticles - static_cast<int>(LiveCount()));
    if (count <= 0) return;
    const Vec3 position = GetNode().Position();
    const Quat rotation = GetNode().Rotation();
    const Vec3 heading = rotation * Direction(Heading);
    const auto across = AxesAcross(heading);
    const float widest = std::cos(glm::radians(Spread));
    const Between centred(-0.5f, 0.5f);

    for (int i = 0; i < count; ++i) {
        // The cosine is drawn evenly, not the angle, which spreads directions evenly over the cap
        // of the cone instead of crowding its middle. A Spread of 15 draws from 0.966 to 1.
        const float along = Pick({widest, 1}), around = Pick({0, kFullTurn});
        const Vec3 aside = (across[0] * std::cos(around) + across[1] * std::sin(around)) *
                           std::sqrt(std::max(1 - along * along, 0.0f));
        // Births are scattered over the time just passed, so a slow frame gives no clump. The
        // least lifetime keeps Draw from dividing by zero.
        const Particle particle{clock_ - Pick({0, over_last_seconds}),
                                std::max(Pick(Lifetime), 1e-3f),
                                Pick(Size),
                                Pick({-1, 1}),
                                position + rotation * (Area * Vec3{Pick(centred), Pick(centred), Pick(centred)}),
                                (heading * along + aside) * Pick(Speed),
                                StartColor};
        next_death_ = std::min(next_death_, particle.Born + particle.Lifetime);
        particles_.push_back(particle);
        deaths_.push_back(particle.Born + particle.Lifetime);
    }
    Wake();
}

// A sky full of petals has some die every frame, and while the prewarmed ones die they do so anywhere among the rest.
// One pass over the deaths alone finds the dead and the next to die; the living keep their order and move over the
// places of the dead only once those are a share of them, so that each death costs a few moves at most.
void ParticleSystem::DropDead() {
    constexpr size_t kLivingForEachPlaceKept = 4;
    next_death_ = std::numeric_limits<double>::infinity();
    for (double& death : deaths_) {
        if (death > clock_) {
            next_death_ = std::min(next_death_, death);
        } else if (death != kGone) {
            death = kGone;
            ++gone_;
        }
    }
    // With 100 places, 20 dead and 80 living stay as they are (80 <= 80); at 21 dead and 79
    // living, 84 > 79 and the living close up.
    if (gone_ * kLivingForEachPlaceKept <= LiveCount()) return;
    size_t kept = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        if (IsGone(i)) continue;
        particles_[kept] = particles_[i];
        deaths_[kept] = deaths_[i];
        ++kept;
    }
    particles_.resize(kept);
    deaths_.resize(kept);
    gone_ = 0;
}

void ParticleSystem::Advance(float seconds) {
    // Checked before this step's deaths, so running_out_ holds for one more call after the last
    // particle dies.
    if (LiveCount() == 0) {
        running_out_ = false;
        Clear();
    }
    if (!emitting_ && LiveCount() == 0) return;
    clock_ += seconds;

    if (clock_ >= next_death_) DropDead();
    if (!emitting_) return;

    // The last step is cut to what remains of Duration, so a long frame emits no more than its
    // share.
    if (!Loop) seconds = std::clamp(Duration - played_for_, 0.0f, seconds);
    played_for_ += seconds;
    // The flag is taken down even when emission is disabled, so that burst is not made up for
    // later.
    if (std::exchange(starting_, false) && EmissionEnabled) {
        Emit(Burst);
        // Added after played_for_ has been counted, so prewarming uses up none of Duration.
        // Particles born too long ago for their lifetime are skipped by Draw and dropped by a
        // later Advance.
        if (Prewarm) seconds += Lifetime.Max;
    }
    if (EmissionEnabled) {
        owed_ += std::max(EmissionRate, 0.0f) * seconds;
        // Rounding up lets the first go at once.
        const float due = std::ceil(owed_);
        owed_ -= due;
        // Capped while still a float, so that a huge rate cannot overflow the int. What the cap
        // withholds is not owed later.
        Spawn(static_cast<int>(std::min(due, static_cast<float>(MaxParticles))), seconds);
    }
    if (!Loop && played_for_ >= Duration) {
        emitting_ = false;
        running_out_ = true;
    }
}

Bounds ParticleSystem::WorldBounds() const {
    size_t first = 0;
    while (first < particles_.size() && IsGone(first)) ++first;
    const Vec3 start = first == particles_.size() ? GetNode().Position() : particles_[first].Origin;
    Bounds bounds{start, start};
    for (size_t i = first; i < particles_.size(); ++i) {
        if (IsGone(i)) continue;
        const Particle& particle = particles_[i];
        const Vec3 end = particle.Origin + particle.Velocity * particle.Lifetime;
        bounds = {glm::min(bounds.Min, glm::min(particle.Origin, end)),
                  glm::max(bounds.Max, glm::max(particle.Origin, end))};
    }
    // The straight flight is bounded above, so gravity's share is added apart, for the longest
    // lifetime. A fall of -20 in y lowers Min by 20 and leaves Max alone.
    const Vec3 fall = Gravity * (0.5f * Lifetime.Max * Lifetime.Max);
    const float margin = Sway + Size.Max * std::max(Growth, 1.0f);
    return {bounds.Min + glm::min(fall, 0.0f) - margin, bounds.Max + glm::max(fall, 0.0f) + margin};
}

void ParticleSystem::Draw(const View& view, const Lighting& light, FlatPainter& painter) const {
    const Texture& texture = MainTexture ? *MainTexture : SoftDot();
    const Vec4 lighting(Lit ? light.Shade + light.Sunlight : Vec3(1), 1);
    painter.SetBlend(Blend);
    for (size_t i = 0; i < particles_.size(); ++i) {
        if (IsGone(i)) continue;
        const Particle& particle = particles_[i];
        const auto age = static_cast<float>(clock_ - particle.Born);
        const float life = age / particle.Lifetime;
        const float size = particle.Size * glm::mix(1.0f, Growth, life);
        Vec3 centre = particle.Origin + (particle.Velocity + Gravity * (0.5f * age)) * age;
        const float distance = glm::distance(centre, view.Position);
        if (life >= 1 || distance > CullDistance || size * view.PixelsPerMetreAt(distance) < kSmallestPixels) continue;
        if (!view.Volume.Intersects({centre - size - Sway, centre + size + Sway})) continue;

        const float phase = particle.Phase * 40;
        // The sway grows over the first second, so a particle sets out from its Origin without a
        // jump.
        if (Sway > 0)
            centre += Vec3(std::sin(age * 1.7f + phase), 0, std::cos(age * 1.3f - phase)) * (Sway * Ramp(age, 1));
        Vec2 up(0, 1);
        float height = size;
        if (Stretch > 0) {
            const Vec3 velocity = particle.Velocity + Gravity * age;
            const Vec2 flight(glm::dot(velocity, view.Right), glm::dot(velocity, view.Up));
            height += glm::length(flight) * Stretch;
            // A particle flying straight at the eye has no flight across the picture; it stays
            // upright, as a zero vector cannot be normalized.
            if (height > size) up = -glm::normalize(flight);
        } else if (Spin != 0) {
            // Phase runs from -1 to 1, so particles turn both ways: a Spin of 90 with a Phase of
            // -0.5 turns at -45 degrees a second.
            const float angle = phase + glm::radians(Spin) * particle.Phase * age;
            up = {std::sin(angle), std::cos(angle)};
        }
        const Vec3 x = (view.Right * up.y - view.Up * up.x) * (size / 2);
        const Vec3 y = (view.Right * up.x + view.Up * up.y) * (height / 2);

        Color tint = ToColor(particle.Tint.Rgba() * glm::mix(Vec4(1), EndTint.Rgba(), life) * lighting);
        // With a FadeOut of 0.3, a particle at 0.85 of its life has half its alpha left.
        tint.a *= Ramp(life, FadeIn) * Ramp(1 - life, FadeOut) * Ramp(distance, kNearFade) * light.Clearness(distance);
        painter.Quad({FlatVertex{centre - x - y, {0, 0}, tint}, FlatVertex{centre - x + y, {0, 1}, tint},
                      FlatVertex{centre + x + y, {1, 1}, tint}, FlatVertex{centre + x - y, {1, 0}, tint}},
                     &texture);
    }
}

}  // namespace zv
