#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "social/subtitles/speaker.h"

namespace zv {

/// One tape of assets/text/tapes.txt.
struct TapeRecording {
    /// 1 for the mysterious tapes, 2 for the basement's.
    int Shelf = 0;
    int ID = 0;
    float Seconds = 0;
    /// A tape too worn to make out plays its voices with no subtitles.
    bool Subtitled = true;
    std::vector<Speaker> Voices;
    std::vector<float> Times;
    std::vector<std::string> Texts;
};

/// Reads the tapes, each "[mysterious|basement ID SECONDS [worn]]" and its lines "VOICE SECONDS | TEXT". Throws,
/// naming the line, on anything else.
std::vector<TapeRecording> ReadTapeRecordings(std::string_view text);

}  // namespace zv
