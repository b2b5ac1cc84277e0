#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/sample_stream.h"

namespace zv {

/// A voice's bank holds this many syllables of this length, one after another: each vowel with each kind of onset.
inline constexpr int kBabbleVowels = 5;
inline constexpr int kBabbleOnsets = 4;
inline constexpr int kSyllableSamples = kEffectRate * 15 / 100;

/// The seconds that a player needs to read the line.
float ReadingTime(std::string_view line);
/// Strings the bank's syllables along the line's words, with pauses and a lilt that follow its punctuation.
std::vector<int16_t> Babble(std::span<const int16_t> bank, std::string_view line, float seconds);

}  // namespace zv
