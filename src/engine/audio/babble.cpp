/*
 * Turns a line of text into babbled speech by mixing syllables from a voice's bank. Syllables
 * walks the letters and gives each syllable a bank index, a start counted in beats and a pitch,
 * and Intone bends the pitches sentence by sentence. Babble then fits the beats into the time
 * given and has Mix add each syllable to the result.
 */
#include "engine/audio/babble.h"

#include "engine/core/random.h"
#include "engine/core/text.h"

namespace zv {
namespace {

constexpr float kReadingLeadIn = 0.9f;
constexpr float kLettersPerSecond = 17;
constexpr float kSilenceAtEnd = 0.3f;
constexpr float kShortestBeat = 0.115f;
constexpr float kLongestBeat = 0.19f;
constexpr std::string_view kVowels = "aeiou";

struct Syllable {
    int Sound;
    float Beat;
    float Pitch = 1;
};

int OnsetOf(char letter) {
    if (std::string_view("mnlrwv").find(letter) != std::string_view::npos) return 1;
    if (std::string_view("bdgkptcq").find(letter) != std::string_view::npos) return 2;
    if (std::string_view("sfhzjx").find(letter) != std::string_view::npos) return 3;
    return 0;
}

/// A sentence sinks towards its end; a question rises there and an exclamation is high throughout.
void Intone(std::span<Syllable> sentence, char mark) {
    for (size_t i = 0; i < sentence.size(); ++i) {
        // Four syllables get 1.02, 0.99, 0.96 and 0.93; a question then lifts the last to about
        // 1.21.
        const float progress = static_cast<float>(i + 1) / static_cast<float>(sentence.size());
        sentence[i].Pitch *= Lerp(1.05f, 0.93f, progress) * (mark == '!' ? 1.12f : 1);
    }
    if (mark == '?' && !sentence.empty()) sentence.back().Pitch *= 1.3f;
}

// Each syllable takes one beat and punctuation adds more. "Hi, moon." gives sound 3 * 5 + 2 = 17
// at beat 0 and sound 1 * 5 + 3 = 8 at beat 1.95, with 4.55 beats in all.
std::vector<Syllable> Syllables(std::string_view line, float& beats) {
    std::vector<Syllable> syllables;
    RandomSource random(line.size());
    size_t sentence_start = 0;
    char previous = ' ';
    // The added full stop closes a last sentence that has no mark. After another mark it finds no
    // syllables and adds no pause.
    for (const char letter : ToLower(line) + ".") {
        const size_t vowel = kVowels.find(letter == 'y' ? 'i' : letter);
        // Only the first of neighbouring vowels makes a syllable, so "moon" has one.
        if (vowel != std::string_view::npos && kVowels.find(previous) == std::string_view::npos) {
            const int sound = OnsetOf(previous) * kBabbleVowels + static_cast<int>(vowel);
            syllables.push_back({sound, beats++, random.Range(0.93f, 1.08f)});
        } else if (letter == '.' || letter == '!' || letter == '?') {
            if (sentence_start < syllables.size()) beats += 1.6f;
            Intone(std::span(syllables).subspan(sentence_start), letter);
            sentence_start = syllables.size();
        } else if (letter == ',' || letter == ' ') {
            beats += letter == ',' ? 0.8f : 0.15f;
        }
        previous = letter;
    }
    return syllables;
}

// Steps through the syllable by the pitch, blending neighbouring samples, so a higher pitch also
// ends sooner. It adds to what is there, since syllables may overlap.
void Mix(std::vector<int16_t>& mix, std::span<const int16_t> syllable, size_t start, float pitch) {
    for (size_t i = 0; start + i < mix.size(); ++i) {
        const float at = static_cast<float>(i) * pitch;
        const auto whole = static_cast<size_t>(at);
        if (whole + 1 >= syllable.size()) return;
        const float sample = Lerp(syllable[whole], syllable[whole + 1], at - static_cast<float>(whole));
        mix[start + i] = static_cast<int16_t>(Clamp(mix[start + i] + sample, INT16_MIN, INT16_MAX));
    }
}

}  // namespace

float ReadingTime(std::string_view line) {
    return kReadingLeadIn + static_cast<float>(line.size()) / kLettersPerSecond;
}

std::vector<int16_t> Babble(std::span<const int16_t> bank, std::string_view line, float seconds) {
    std::vector<int16_t> mix(static_cast<size_t>(seconds * kEffectRate));
    if (bank.size() < kBabbleVowels * kBabbleOnsets * kSyllableSamples) return mix;
    float beats = 0;
    const std::vector<Syllable> syllables = Syllables(line, beats);
    // With 1.7 s for 20 beats a beat is 0.085 s. The syllable at beat 1 then comes before 0.115 s
    // and is skipped, and the one at beat 2 plays at 0.17 s.
    const float beat = std::min(std::max(seconds - kSilenceAtEnd, 0.0f) / std::max(beats, 1.0f), kLongestBeat);

    // With too little time, syllables are left out rather than gabbled.
    float earliest = 0;
    for (const Syllable& syllable : syllables) {
        const float start = syllable.Beat * beat;
        if (start < earliest) continue;
        earliest = start + kShortestBeat;
        Mix(mix, bank.subspan(syllable.Sound * kSyllableSamples, kSyllableSamples),
            static_cast<size_t>(start * kEffectRate), syllable.Pitch);
    }
    return mix;
}

}  // namespace zv
