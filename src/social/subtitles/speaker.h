#pragma once

#include <string_view>

#include "engine/audio/audio_clip.h"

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

}  // namespace zv
