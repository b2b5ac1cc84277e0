#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zv {

enum class Wave { Sine, Triangle, Square, Saw, Bell, Pluck, Voice, Noise, Crackle };

/// A frequency that glides through its points in the course of a layer. Empty when it is not used.
struct Glide {
    std::vector<float> Points;

    float At(float progress) const;
};

/// One sounding thing within a recipe. docs/sound.md explains the fields.
struct Layer {
    Wave Shape = Wave::Sine;
    Glide Pitch, LowPass, HighPass, Band;
    std::string Vowels = "a";
    float At = 0, For = 0.3f, Gain = 1;
    float Attack = 0.004f, Decay = 0, Release = 0.02f;
    float Q = 1.5f, Drive = 0, Throat = 1.15f, Breath = 0.08f;
    float Vibrato = 0, VibratoDepth = 0, Tremolo = 0, TremoloDepth = 0;
    float Times = 1, Every = 0.2f, Step = 1, Fade = 1, Jitter = 0;
};

struct Recipe {
    std::string Name;
    /// "file:line"
    std::string Place;
    std::vector<Layer> Layers;
    float Level = 0.6f;
    float Reverb = 0;
    /// The length of the loop, or 0 for a sound that ends.
    float Loop = 0;
};

/// Throws "file:line: what is wrong".
std::vector<Recipe> ReadRecipes(const std::filesystem::path& file);

/// The layers of a bank of syllables, in the order that the babble expects.
std::vector<Layer> SyllableLayers(const Layer& voice);
std::vector<int16_t> Synthesise(const Recipe& recipe);

}  // namespace zv
