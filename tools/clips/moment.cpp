/*
 * Turns a script and a time into one `Moment`. `MomentAt` finds the four keys around the time,
 * interpolates the dials through them, gathers waves, gait and breathing in `Added`, and adds that
 * sum to `Numbers` last. `Between` works as soon as `FindKeys` has run, since it needs only the
 * keys, their times and `Progress`. Waves and breathing take their rates through `Fitted`, so that
 * a loop ends where it began.
 */
#include "clips/moment.h"

#include <algorithm>
#include <cmath>

#include "clips/gait.h"

namespace zv::clips {
namespace {

constexpr float kTurn = 2.0f * kPi;
constexpr float kWaveFade = 0.2f;
constexpr float kBreathRate = 0.3f;
constexpr float kSwayRate = 0.14f;
constexpr float kBlinkInterval = 3.4f;
constexpr float kBlinkHalfTime = 0.1f;
constexpr float kShortestLivelyClip = 1.9f;

void FindKeys(const Script& script, float time, Moment& moment) {
    const std::vector<Key>& keys = script.Keys;
    int count = static_cast<int>(keys.size());
    // A loop runs from its last key back to its first, unless the last one stands at the very end.
    const bool wraps = script.Wrap == WrapMode::Loop && keys.back().Time - keys[0].Time < script.Length;
    // The last key at or before the time, or -1 ahead of the first key. The script must have at
    // least one key.
    const int before = static_cast<int>(std::ranges::upper_bound(keys, time, {}, &Key::Time) - keys.begin()) - 1;
    for (int i = 0; i < 4; ++i) {
        const int index = before - 1 + i;
        // Adding two laps before the division makes it round down for indexes as low as -2 laps.
        // With three keys, index -1 gives 5 / 3 - 2 = -1: the last key, one length earlier.
        const int lap = wraps ? (index + 2 * count) / count - 2 : 0;
        moment.Keys[i] = &keys[std::clamp(index - lap * count, 0, count - 1)];
        // Times run on past the ends of a loop. Keys at 0, 0.5 and 1 in a loop of 2 seconds give
        // 0.5, 1, 2 and 2.5 at time 1.5, so the progress is one half.
        moment.Times[i] = moment.Keys[i]->Time + static_cast<float>(lap) * script.Length;
    }
    const float span = moment.Times[2] - moment.Times[1];
    // Without wrapping, a time outside the keys has the same key on both sides. The span is then 0
    // and that key is held.
    moment.Progress = span > 0 ? (time - moment.Times[1]) / span : 0.0f;
}

float Slope(float rise, float run) {
    return run > 0 ? rise / run : 0.0f;
}

/// The harmonic mean of the slopes on both sides of a key, which cannot overshoot.
float Tangent(float before, float after) {
    // Slopes of 1 and 3 give 1.5. Opposite or flat slopes give 0, so the motion comes to rest at a
    // turn or a hold.
    return before * after > 0 ? 2 * before * after / (before + after) : 0.0f;
}

/// The nearest rate at which a loop holds whole cycles.
float Fitted(float rate, const Script& script) {
    if (script.Wrap != WrapMode::Loop) return rate;
    // At least one cycle is kept. A rate of 0.3 over 5 seconds makes 1.5 cycles, rounded to 2, so
    // the rate becomes 0.4.
    return std::max(1.0f, std::round(rate * script.Length)) / script.Length;
}

float Sine(float rate, float phase, float time, const Script& script) {
    // The phase is a share of a cycle: 0.25 starts at the crest.
    return std::sin(kTurn * (Fitted(rate, script) * time + phase));
}

/// Uneven motion in -1..1; each seed gives another.
float Noise(float rate, float seed, float time, const Script& script) {
    return 0.6f * Sine(rate, seed * 0.37f, time, script) + 0.4f * Sine(rate * 0.61f, seed * 0.73f, time, script);
}

float Strength(const Wave& wave, float time, const Script& script) {
    // A span that starts or ends with the clip has no fade on that side, so a wave is not
    // interrupted where a loop joins. Outside the span the smaller share is negative, which
    // `smoothstep` turns into 0.
    const float in = wave.From > 0 ? (time - wave.From) / kWaveFade : 1.0f;
    const float out = wave.To < script.Length ? (wave.To - time) / kWaveFade : 1.0f;
    return glm::smoothstep(0.0f, 1.0f, std::min(in, out));
}

void AddWave(const Wave& wave, float time, const Script& script, Dials& added) {
    const float strength = Strength(wave, time, script);
    if (strength == 0) return;
    // A sine counts its cycles from the start of its span. The speech value stays in 0..1 and
    // rests at 0 while the noise is below about -0.43.
    const float shared = wave.Form == Wave::Sine ? Sine(wave.Rate, wave.Phase, time - wave.From, script)
                                                 : std::max(0.0f, 0.3f + 0.7f * Noise(wave.Rate, 1, time, script));
    for (std::size_t i = 0; i < added.Values.size(); ++i) {
        for (int axis = 0; axis < 3; ++axis) {
            const float amount = wave.Amount.Values[i][axis] * strength;
            if (amount == 0) continue;
            // Its own seed lets each axis of each dial tremble apart from the others.
            const auto seed = static_cast<float>(3 * i + axis);
            added.Values[i][axis] +=
                amount * (wave.Form == Wave::Tremble ? Noise(wave.Rate, seed, time, script) : shared);
        }
    }
}

/// Breathing, a slow sway and blinking, so that nobody stands like a statue.
void AddLife(const Script& script, float time, Moment& moment) {
    if (script.Life == 0 || script.Length < kShortestLivelyClip) return;
    // A one-shot starts and ends exactly on its keys.
    const float edge = script.Wrap == WrapMode::Loop ? 1.0f : std::min({time, script.Length - time, 1.0f});
    const float breath = script.Life * edge * Sine(kBreathRate, 0, time, script);
    const float sway = script.Life * edge * Sine(kSwayRate, 0.1f, time, script);
    moment.Added[Dial::Spine] += Vec3(-1.0f * breath, 0.8f * sway, 0.9f * sway);
    moment.Added[Dial::Head] += Vec3(0.9f * breath, 1.2f * sway, -0.7f * sway);
    for (const Side side : kSides) moment.Added.At(Dial::Shoulder, side).x += 1.2f * breath;

    // Whole intervals fill the clip: 10 seconds hold three of 3.33, each with a blink about 2.07
    // seconds in.
    const float interval = script.Length / std::max(1.0f, std::round(script.Length / kBlinkInterval));
    const float from_blink = std::abs(std::fmod(time, interval) - 0.62f * interval);
    // The blink scales the interpolated opening, so `Numbers` must be filled before this. The
    // factor is 0 within 0.02 seconds of the blink's middle and 1 from 0.1 seconds on.
    moment.Numbers[Dial::Eyes].x *= glm::smoothstep(0.2f, 1.0f, from_blink / kBlinkHalfTime);
}

}  // namespace

float Moment::Eased() const {
    // Halfway in time, `Strike` has covered a quarter of the way and `Snap` seven eighths; the
    // others have covered half.
    switch (After().Arrival) {
        case Ease::Linear:
            return Progress;
        case Ease::Strike:
            return Progress * Progress;
        case Ease::Snap:
            return 1.0f - std::pow(1.0f - Progress, 3.0f);
        case Ease::Smooth:
            break;
    }
    return glm::smoothstep(0.0f, 1.0f, Progress);
}

Vec3 Moment::Interpolate(const std::array<Vec3, 4>& values) const {
    const Vec3 rise = values[2] - values[1];
    Vec3 result = values[1] + rise * Eased();
    if (After().Arrival != Ease::Smooth) return result;
    const float span = Times[2] - Times[1];
    const float u = Progress;
    for (int axis = 0; axis < 3; ++axis) {
        const float slope = Slope(rise[axis], span);
        const float leaving = Tangent(Slope(values[1][axis] - values[0][axis], Times[1] - Times[0]), slope);
        const float arriving = Tangent(slope, Slope(values[3][axis] - values[2][axis], Times[3] - Times[2]));
        // Together with the smoothstep this is a cubic Hermite curve with the two tangents. In a
        // steady rise of 10 per second, a quarter into a one-second span, the smoothstep gives
        // 1.56 and this adds 0.94, which is the 2.5 of a straight line.
        result[axis] += span * u * (1 - u) * (leaving * (1 - u) - arriving * u);
    }
    return result;
}

Moment MomentAt(const Script& script, float time) {
    time = std::clamp(script.Reversed ? script.Length - time : time, 0.0f, script.Length);
    Moment moment;
    FindKeys(script, time, moment);
    for (std::size_t i = 0; i < moment.Numbers.Values.size(); ++i) {
        moment.Numbers.Values[i] = moment.Between([i](const Key& key) { return key.Numbers.Values[i]; });
    }
    for (const Wave& wave : script.Waves) AddWave(wave, time, script, moment.Added);
    if (script.Walk) AddGait(*script.Walk, script.Length, time, moment);
    AddLife(script, time, moment);
    // `Added` is also kept by itself, because the legs add it to the foot position of each key.
    for (std::size_t i = 0; i < moment.Numbers.Values.size(); ++i) moment.Numbers.Values[i] += moment.Added.Values[i];
    return moment;
}

}  // namespace zv::clips
