/*
 * Turns the text of recipe files into Recipe values, and works out gliding frequencies and banks
 * of syllables. ReadRecipes splits a file into lines of words, and ParseLine goes by the first
 * word: a heading starts a recipe, and a layer goes to the latest one. Options are looked up in
 * tables of member pointers, so a new option that takes plain numbers needs only a field and a
 * table entry. The parsers throw errors without a position, which ReadRecipes puts in front.
 */
#include "sounds/recipe.h"

#include <fstream>
#include <map>

#include "engine/audio/babble.h"
#include "engine/core/diagnostics.h"
#include "engine/core/math.h"
#include "engine/core/text.h"

namespace zv {
namespace {

constexpr float kLongestSeconds = 60;

const std::map<std::string, Wave> kWaves = {
    {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"square", Wave::Square},
    {"saw", Wave::Saw},     {"bell", Wave::Bell},         {"pluck", Wave::Pluck},
    {"voice", Wave::Voice}, {"noise", Wave::Noise},       {"crackle", Wave::Crackle},
};

// An option takes one number for each field listed, in this order: "vibrato 5 0.02" sets Vibrato
// to 5 and VibratoDepth to 0.02.
const std::map<std::string, std::vector<float Layer::*>> kNumberOptions = {
    {"at", {&Layer::At}},
    {"for", {&Layer::For}},
    {"gain", {&Layer::Gain}},
    {"attack", {&Layer::Attack}},
    {"decay", {&Layer::Decay}},
    {"release", {&Layer::Release}},
    {"q", {&Layer::Q}},
    {"drive", {&Layer::Drive}},
    {"throat", {&Layer::Throat}},
    {"breath", {&Layer::Breath}},
    {"vibrato", {&Layer::Vibrato, &Layer::VibratoDepth}},
    {"tremolo", {&Layer::Tremolo, &Layer::TremoloDepth}},
    {"times", {&Layer::Times}},
    {"every", {&Layer::Every}},
    {"step", {&Layer::Step}},
    {"fade", {&Layer::Fade}},
    {"jitter", {&Layer::Jitter}},
};

const std::map<std::string, Glide Layer::*> kGlideOptions = {
    {"lowpass", &Layer::LowPass}, {"highpass", &Layer::HighPass}, {"band", &Layer::Band}};

const std::map<std::string, float Recipe::*> kRecipeOptions = {
    {"level", &Recipe::Level}, {"reverb", &Recipe::Reverb}, {"loop", &Recipe::Loop}};

// A cursor over the words of one line. The parsers pass it on by reference, so each carries on
// where the last one stopped.
class Line {
public:
    explicit Line(std::vector<std::string> words) : words_(std::move(words)) {}

    bool AtEnd() const { return next_ == words_.size(); }
    const std::string& Word() {
        // ParseLine returns early on a line without words, so there is a last word to name here.
        if (AtEnd()) throw Error("a value is missing after \"{}\"", words_.back());
        return words_[next_++];
    }
    float Number() {
        const std::string& word = Word();
        if (const auto number = ParseFloat(word); number && *number >= 0) return *number;
        throw Error("\"{}\" is not a number of 0 or more", word);
    }

private:
    std::vector<std::string> words_;
    size_t next_ = 0;
};

/// Hertz, or a note such as "A4", "Fs5" (sharp) or "Bb3".
float ParseFrequency(std::string_view text) {
    if (const auto hertz = ParseFloat(text); hertz && *hertz > 0) return *hertz;
    // The letter's index in the string is its semitone above C, with spaces holding the places of
    // the sharps: A is at 9.
    const size_t semitone = text.size() < 2 ? std::string::npos : std::string_view("C D EF G A B").find(text[0]);
    const int accidental = text.size() < 3 ? 0 : (text[1] == 's') - (text[1] == 'b');
    const auto octave = semitone == std::string::npos ? std::nullopt : ParseInt(text.substr(accidental ? 2 : 1));
    if (!octave) throw Error("\"{}\" is not a frequency or a note", text);
    // A4 is 4 * 12 + 9 = 57, which leaves an exponent of 0 and so 440 Hz. Fs5 is 60 + 5 + 1 - 57 =
    // 9 semitones higher, about 740 Hz.
    return 440 * std::exp2(static_cast<float>(*octave * 12 + static_cast<int>(semitone) + accidental - 57) / 12);
}

// "880>220" becomes two points. Glide::At divides neighbouring points, so a point of 0 Hz must not
// get in; ParseFrequency refuses it.
Glide ParseGlide(const std::string& word) {
    Glide glide;
    for (const std::string& point : Split(word, '>')) glide.Points.push_back(ParseFrequency(point));
    return glide;
}

Layer ParseLayer(Wave shape, Line& line) {
    Layer layer{.Shape = shape};
    // Noise takes no pitch word. Its Pitch stays empty, and Sound then leaves the oscillator
    // untuned.
    if (shape != Wave::Noise) layer.Pitch = ParseGlide(line.Word());
    while (!line.AtEnd()) {
        const std::string option = line.Word();
        if (const auto numbers = kNumberOptions.find(option); numbers != kNumberOptions.end()) {
            // An option given twice keeps the later value.
            for (float Layer::*field : numbers->second) layer.*field = line.Number();
        } else if (const auto glide = kGlideOptions.find(option); glide != kGlideOptions.end()) {
            layer.*glide->second = ParseGlide(line.Word());
        } else if (option == "vowel") {
            layer.Vowels = line.Word();
            if (layer.Vowels.find_first_not_of("aeioum") != std::string::npos) throw Error("vowels are a e i o u m");
        } else {
            throw Error("\"{}\" is not an option of a layer", option);
        }
    }
    // Sound divides by For, and Filter::Tune divides by Q.
    if (layer.For == 0 || layer.Q == 0) throw Error("\"for\" and \"q\" must be above 0");
    // This counts one gap after the last sounding too: 4 times, every 0.5, for 1 second comes to 3
    // seconds, though without jitter the last sounding ends at 2.5.
    if (layer.At + layer.For + layer.Times * layer.Every > kLongestSeconds) throw Error("the layer is too long");
    return layer;
}

Recipe ParseHeading(Line& line, std::string place) {
    Recipe recipe{.Name = line.Word(), .Place = std::move(place)};
    // Bake makes a file name in its folder out of this, so separators and dots are refused.
    if (recipe.Name.find_first_of("/.\\ ") != std::string::npos) throw Error("a name is one plain word");
    while (!line.AtEnd()) {
        const std::string option = line.Word();
        if (!kRecipeOptions.contains(option)) throw Error("\"{}\" is not an option of a sound", option);
        recipe.*kRecipeOptions.at(option) = line.Number();
    }
    return recipe;
}

void ParseLine(Line line, const std::string& place, std::vector<Recipe>& recipes) {
    if (line.AtEnd()) return;
    const std::string first = line.Word();
    if (first == "sound") {
        recipes.push_back(ParseHeading(line, place));
    } else if (recipes.empty()) {
        throw Error("a recipe begins with \"sound NAME\"");
    } else if (first == "syllables") {
        // This replaces the layers that the recipe has so far, while the other kinds of layer are
        // appended.
        recipes.back().Layers = SyllableLayers(ParseLayer(Wave::Voice, line));
    } else if (kWaves.contains(first)) {
        recipes.back().Layers.push_back(ParseLayer(kWaves.at(first), line));
    } else {
        throw Error("\"{}\" is not a kind of layer", first);
    }
}

}  // namespace

// Glides by equal ratios, so that equal times cover equal musical intervals: halfway through
// 880>220 is 440, not 550. Points must not be empty, as size() - 1 would wrap round; Sound checks
// that before it calls. A single point, or a progress of 1, returns the last point.
float Glide::At(float progress) const {
    const float place = Clamp01(progress) * static_cast<float>(Points.size() - 1);
    const auto index = static_cast<size_t>(place);
    if (index + 1 >= Points.size()) return Points.back();
    return Points[index] * std::pow(Points[index + 1] / Points[index], place - static_cast<float>(index));
}

// Lays the syllables end to end in slots of equal length, going through all the vowels of one
// onset before the next onset. The pitch, throat and other settings of the given voice carry over,
// but its vowels, times, attack and release are overwritten.
std::vector<Layer> SyllableLayers(const Layer& voice) {
    constexpr float kSlot = static_cast<float>(kSyllableSamples) / kEffectRate;
    struct Onset {
        const char* LeadIn;
        float Delay, Attack, HissBand;
    };
    // None, a hum, a tap and a hiss.
    constexpr Onset kOnsets[kBabbleOnsets] = {
        {"", 0, 0.03f, 0}, {"m", 0, 0.02f, 0}, {"", 0.018f, 0.008f, 1800}, {"", 0.03f, 0.02f, 4200}};

    std::vector<Layer> layers;
    for (int index = 0; index < kBabbleOnsets * kBabbleVowels; ++index) {
        const Onset& onset = kOnsets[index / kBabbleVowels];
        const float start = static_cast<float>(index) * kSlot;
        Layer& vowel = layers.emplace_back(voice);
        // The vowel is doubled so that a lead-in takes only the first half: "maa" moves from m to
        // a by the middle and then holds a.
        vowel.Vowels = onset.LeadIn + std::string(2, "aeiou"[index % kBabbleVowels]);
        vowel.At = start + onset.Delay;
        vowel.For = kSlot - onset.Delay;
        vowel.Attack = onset.Attack;
        vowel.Release = 0.06f;
        if (onset.HissBand == 0) continue;
        // The hiss outlasts the delay by 0.01 seconds to overlap the start of the vowel: a tap
        // hisses until 0.028 and its vowel enters at 0.018. Growing the list may move its
        // elements, so the vowel reference must not be used after this.
        layers.push_back(
            {.Shape = Wave::Noise, .Band = {{onset.HissBand}}, .At = start, .For = onset.Delay + 0.01f, .Gain = 0.1f});
    }
    return layers;
}

std::vector<Recipe> ReadRecipes(const std::filesystem::path& file) {
    std::ifstream input(file);
    if (!input) throw Error("{}: it can't be read", file.string());
    std::vector<Recipe> recipes;
    std::string text;
    for (int number = 1; std::getline(input, text); ++number) {
        const std::string place = fmt::format("{}:{}", file.string(), number);
        try {
            // A line without words adds nothing but still counts, so that the numbers match the
            // file.
            ParseLine(Line(SplitWords(text)), place, recipes);
        } catch (const Error& error) {
            throw Error("{}: {}", place, error.what());
        }
    }
    return recipes;
}

}  // namespace zv
