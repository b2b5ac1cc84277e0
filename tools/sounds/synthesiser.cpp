/*
 * Renders a Recipe into 16-bit samples. Synthesise has AddLayer mix in each layer, then adds
 * reverb, folds the result into a loop and scales it to its level, in that order. AddLayer calls
 * Sound for each repeat, and Sound runs an Oscillator through up to three filters and an envelope.
 * One random source, seeded from the recipe's name, serves all the layers in turn, so a change to
 * one layer can alter the noise and jitter of those after it.
 */
#include <array>

#include "engine/audio/sample_stream.h"
#include "engine/core/diagnostics.h"
#include "engine/core/random.h"
#include "sounds/recipe.h"

namespace zv {
namespace {

using Samples = std::vector<float>;

constexpr float kRate = kEffectRate;
constexpr float kTurn = 2 * kPi;
constexpr float kReverbTailSeconds = 1.2f;
// Pitches and filters are worked out anew only this often.
constexpr size_t kControlSamples = 16;

size_t SamplesIn(float seconds) {
    return static_cast<size_t>(std::lround(seconds * kRate));
}

float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// A state-variable filter, which stays stable while its frequency glides.
class Filter {
public:
    void Tune(float hertz, float q) {
        // The tangent shoots up towards half the sample rate, so the frequency is capped at 0.45
        // of the rate. The filter's memory is left alone, which lets a sound be retuned midway.
        g_ = std::tan(kPi * std::min(hertz / kRate, 0.45f));
        damping_ = 1 / q;
    }
    // Solves for High first, with this sample's own feedback already included, then derives the
    // other outputs and updates the two memories. High, Band and Low add up to the input.
    void Feed(float input) {
        High = (input - (damping_ + g_) * first_ - second_) / (1 + g_ * (g_ + damping_));
        const float band = g_ * High + first_;
        Low = g_ * band + second_;
        first_ = g_ * High + band;
        second_ = g_ * band + Low;
        // The raw band peaks at a gain of q; this brings it back to 1, so a sharper filter is not
        // a louder one.
        Band = band * damping_;
    }

    float Low = 0, Band = 0, High = 0;

private:
    float g_ = 0, damping_ = 1, first_ = 0, second_ = 0;
};

// The rows follow the order of "aeioum", so o, at 3, gives 480, 860 and 2550 Hz. Any other letter
// would index past the table; ParseLayer refuses those.
Vec3 FormantsOf(char vowel) {
    const Vec3 formants[] = {{780, 1200, 2600}, {480, 1850, 2550}, {310, 2200, 2950},
                             {480, 860, 2550},  {340, 900, 2350},  {250, 1000, 2200}};
    return formants[std::string_view("aeioum").find(vowel)];
}

/// One sounding of a layer, before its filters and envelope.
class Oscillator {
public:
    Oscillator(const Layer& layer, RandomSource& random) : layer_(layer), random_(random) {}

    void Tune(float hertz, float progress) {
        // The step is in cycles per sample.
        step_ = hertz / kRate;
        if (layer_.Shape != Wave::Voice) return;
        const std::string& vowels = layer_.Vowels;
        // Vowels are spread evenly over the sounding. With "aei" at a progress of 0.25, place is
        // 0.5, so the first formant is halfway from 780 to 480, at 630 Hz before Throat scales it.
        // The min below lets the last vowel blend with itself.
        const float place = progress * static_cast<float>(vowels.size() - 1);
        const auto index = static_cast<size_t>(place);
        const Vec3 formants =
            Lerp(FormantsOf(vowels[index]), FormantsOf(vowels[std::min(index + 1, vowels.size() - 1)]),
                 place - static_cast<float>(index));
        for (int i = 0; i < 3; ++i) throat_[i].Tune(formants[i] * layer_.Throat, 5);
    }

    float Next(float seconds) {
        cycles_ += step_;
        const auto phase = static_cast<float>(cycles_ - std::floor(cycles_));
        switch (layer_.Shape) {
            case Wave::Sine:
                return std::sin(kTurn * phase);
            case Wave::Triangle:
                return 4 * std::abs(phase - 0.5f) - 1;
            case Wave::Square:
                // Two saws half a cycle apart differ by -1 in the first half and 1 in the second,
                // and the square inherits their rounded jumps.
                return Saw(phase) - Saw(Repeat(phase + 0.5f, 1));
            case Wave::Saw:
                return Saw(phase);
            case Wave::Bell:
                return Partials({1, 2.01f, 2.76f, 4.07f, 5.4f}, 1.2f, seconds);
            case Wave::Pluck:
                return Partials({1, 2, 3, 4, 5}, 5, seconds);
            case Wave::Voice:
                return Throat(Saw(phase) + Noise() * layer_.Breath * 3) + 0.12f * std::sin(kTurn * phase);
            case Wave::Noise:
                return Noise();
            case Wave::Crackle:
                // The step serves as the chance of a new pop at each sample, so a pitch of 20
                // means about 20 pops a second. A pop fades to half in about 46 samples.
                pop_ = random_.Chance(step_) ? random_.Value() : pop_ * 0.985f;
                return pop_ * Noise();
        }
        return 0;
    }

private:
    float Noise() { return random_.Range(-1.0f, 1.0f); }

    /// With its jump rounded off, which would otherwise alias.
    float Saw(float phase) const {
        // Within one step of the jump, the curve is bent so that both sides meet at 0. With a step
        // of 0.1, a phase of 0.05 gives -0.9 + 0.25 = -0.65. The step must not be 0, so Tune has
        // to come first.
        const float after = std::max(1 - phase / step_, 0.0f);
        const float before = std::max(1 - (1 - phase) / step_, 0.0f);
        return 2 * phase - 1 + after * after - before * before;
    }

    float Partials(const std::array<float, 5>& ratios, float dulling, float seconds) const {
        float sum = 0;
        for (const float ratio : ratios) {
            // Partials too near half the sample rate would alias. The break drops all the later
            // ones as well, so the ratios must ascend.
            if (ratio * step_ > 0.45f) break;
            // The multiplication uses the whole cycle count, because a wrapped phase would make
            // ratios such as 2.01 jump at every cycle.
            const auto phase = static_cast<float>(std::fmod(cycles_ * ratio, 1.0));
            // Higher partials start quieter and die sooner. The first does not fade here at all;
            // only the layer's Decay and envelope act on it.
            sum += std::sin(kTurn * phase) * std::exp(-(ratio - 1) * dulling * seconds) / ratio;
        }
        return sum;
    }

    float Throat(float source) {
        for (Filter& formant : throat_) formant.Feed(source);
        return throat_[0].Band + 0.7f * throat_[1].Band + 0.25f * throat_[2].Band;
    }

    const Layer& layer_;
    RandomSource& random_;
    std::array<Filter, 3> throat_;
    double cycles_ = 0;
    float step_ = 0;
    float pop_ = 0;
};

// Renders one sounding at its natural loudness, which AddLayer evens out. The transposition moves
// the filters along with the pitch, so a repeat at another pitch keeps its tone colour. The stages
// run in the order listed, each fed by the one before, and those without points are skipped.
Samples Sound(const Layer& layer, float transpose, RandomSource& random) {
    struct Stage {
        const Glide& Cutoff;
        float Q;
        float Filter::*Output;
        Filter State;
    };
    Stage stages[] = {{layer.Band, layer.Q, &Filter::Band},
                      {layer.LowPass, 0.8f, &Filter::Low},
                      {layer.HighPass, 0.8f, &Filter::High}};
    Oscillator oscillator(layer, random);
    Samples samples(SamplesIn(layer.For));
    for (size_t i = 0; i < samples.size(); ++i) {
        const float seconds = static_cast<float>(i) / kRate;
        const float progress = seconds / layer.For;
        // True for the very first sample, so the oscillator and filters are tuned before they are
        // used.
        const bool retune = i % kControlSamples == 0;
        if (retune && !layer.Pitch.Points.empty()) {
            const float vibrato = 1 + layer.VibratoDepth * std::sin(kTurn * layer.Vibrato * seconds);
            oscillator.Tune(layer.Pitch.At(progress) * transpose * vibrato, progress);
        }
        float sample = oscillator.Next(seconds);
        if (layer.Drive > 0) sample = std::tanh(sample * (1 + layer.Drive));
        for (Stage& stage : stages) {
            if (stage.Cutoff.Points.empty()) continue;
            if (retune) stage.State.Tune(stage.Cutoff.At(progress) * transpose, stage.Q);
            stage.State.Feed(sample);
            sample = stage.State.*stage.Output;
        }
        const float rise = layer.Attack > 0 ? SmoothStep(seconds / layer.Attack) : 1;
        const float fall = layer.Release > 0 ? SmoothStep((layer.For - seconds) / layer.Release) : 1;
        // Tremolo only takes away: a depth of 0.4 swings the gain between 1 and 0.6, starting at
        // 1.
        const float tremolo = 1 - layer.TremoloDepth * (0.5f - 0.5f * std::cos(kTurn * layer.Tremolo * seconds));
        samples[i] = sample * rise * fall * tremolo * std::exp(-layer.Decay * seconds);
    }
    return samples;
}

void AddLayer(Samples& mix, const Layer& layer, RandomSource& random) {
    const auto wobble = [&] { return random.Range(-layer.Jitter, layer.Jitter); };
    // A fractional Times rounds up, so 2.5 gives three soundings, and 0 gives none.
    for (float repeat = 0; repeat < layer.Times; ++repeat) {
        // Step multiplies the pitch at each repeat: 1.5 puts the third sounding at 2.25 times the
        // first. A jitter of 1 shifts the pitch by up to half an octave either way, and the start
        // by up to half a gap, though never to before At.
        const Samples samples = Sound(layer, std::pow(layer.Step, repeat) * std::exp2(wobble() / 2), random);
        const size_t start = SamplesIn(layer.At + std::max(repeat + wobble() / 2, 0.0f) * layer.Every);
        // Each sounding is brought to the same peak first, so that gains compare whatever the filters took away.
        const float gain = layer.Gain * std::pow(layer.Fade, repeat) / std::max(Peak(samples), 1e-6f);
        mix.resize(std::max(mix.size(), start + samples.size()));
        for (size_t i = 0; i < samples.size(); ++i) mix[start + i] += samples[i] * gain;
    }
}

// Six echo lines run side by side, each repeating the dry mix at its own delay. The delays are
// distinct primes, so their repeats rarely coincide.
void AddReverb(Samples& mix, float amount) {
    mix.resize(mix.size() + SamplesIn(kReverbTailSeconds));
    Samples wet(mix.size());
    for (const size_t delay : {953, 1187, 1321, 1459, 1663, 1901}) {
        Samples echo = mix;
        for (size_t i = delay + 1; i < echo.size(); ++i) {
            // Reads from echo, not mix, so that what returned before returns again. Averaging two
            // neighbours makes high frequencies die away sooner, while low ones keep about 0.78
            // per pass.
            const float returning = 0.39f * (echo[i - delay] + echo[i - delay - 1]);
            echo[i] += returning;
            wet[i] += returning;
        }
    }
    for (size_t i = 0; i < mix.size(); ++i) mix[i] += wet[i] * amount / 3;
}

/// What sounds past the loop's end comes in again at its start.
Samples Folded(const Samples& mix, size_t length) {
    // With a length of 100, sample 130 is added to sample 30. A mix shorter than the loop leaves
    // silence at the end. The length must not be 0.
    Samples loop(length);
    for (size_t i = 0; i < mix.size(); ++i) loop[i % length] += mix[i];
    return loop;
}

}  // namespace

std::vector<int16_t> Synthesise(const Recipe& recipe) {
    uint64_t seed = 0;
    // The seed depends on the name alone, so baking again starts from the same seed, and renaming
    // a sound changes its noise and jitter.
    for (const char letter : recipe.Name) seed = seed * 131 + letter;
    RandomSource random(seed);

    Samples mix;
    for (const Layer& layer : recipe.Layers) AddLayer(mix, layer, random);
    if (recipe.Reverb > 0) AddReverb(mix, recipe.Reverb);
    // Folding comes after the reverb so that the tail wraps into the start as well.
    if (SamplesIn(recipe.Loop) > 0) mix = Folded(mix, SamplesIn(recipe.Loop));

    const float peak = Peak(mix);
    // A recipe without layers ends here too, before the division by the peak.
    if (!(peak > 0)) throw Error("{}: the sound is silent", recipe.Place);
    std::vector<int16_t> samples;
    // Dividing by the peak makes Level the final peak, so layer gains matter only relative to each
    // other. A level of 0.6 peaks at 19660.
    for (const float sample : mix)
        samples.push_back(static_cast<int16_t>(sample / peak * Clamp01(recipe.Level) * INT16_MAX));
    return samples;
}

}  // namespace zv
