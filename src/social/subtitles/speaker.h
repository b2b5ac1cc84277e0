#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/array.h"

namespace zv {

/// Whose voice babbles a line. Each has a bank of syllables in assets/sounds/voices.sounds.
enum class Speaker {
    Girl,
    Boy,
    Protagonist,
    Rival,
    Ravoza,
    Teacher,
    Counselor,
    Headmaster,
    Delinquent,
    Broker,
    Narrator,
    Demon
};

/// The recipe of the speaker's syllables.
std::string_view VoiceOf(Speaker speaker);
/// Babble in the speaker's voice that lasts as long as `line` takes to read, or `seconds` if that is given.
AudioClip Speech(Speaker speaker, std::string_view line, float seconds = 0);

/// A line of a talk between several voices, at its time in seconds.
struct TimedLine {
    Speaker Voice;
    float At;
    const char* Text;
};

/// One clip of `seconds` with each line in its voice from its time, `shift` seconds earlier; a line that would then
/// start before the clip does is left out.
AudioClip Talk(std::span<const TimedLine> lines, float seconds, float shift = 0);
/// Adds each line's text and time to a talk's subtitles.
void ListLines(std::span<const TimedLine> lines, Array<std::string>& texts, Array<float>& times);

}  // namespace zv
