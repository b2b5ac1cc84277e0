/*
 * Gives each speaker a voice and builds clips from it: Speech for a single line, Talk for several
 * voices in one clip. ListLines copies the same timed lines into parallel subtitle arrays, with
 * their times unshifted.
 */
#include "social/subtitles/speaker.h"

namespace zv {
namespace {

// Indexed by the value of Speaker, so the order must follow the enum. The assert compares only the
// count, and relies on Demon being last.
constexpr std::string_view kVoices[] = {"voice_girl",       "voice_boy",     "voice_protagonist", "voice_rival",
                                        "voice_ravoza",     "voice_teacher", "voice_counselor",   "voice_headmaster",
                                        "voice_delinquent", "voice_broker",  "voice_narrator",    "voice_demon"};
static_assert(std::size(kVoices) == static_cast<size_t>(Speaker::Demon) + 1);

}  // namespace

std::string_view VoiceOf(Speaker speaker) {
    return kVoices[static_cast<int>(speaker)];
}

AudioClip Speech(Speaker speaker, std::string_view line, float seconds) {
    return AudioClip::Speech(VoiceOf(speaker), line, seconds);
}

AudioClip Talk(std::span<const TimedLine> lines, float seconds, float shift) {
    std::vector<SpokenLine> spoken;
    for (const TimedLine& line : lines) {
        // With a shift of 4, a line at 6 starts at 2, and one at 3 would start at -1 and is
        // dropped.
        if (line.At - shift >= 0) spoken.push_back({std::string(VoiceOf(line.Voice)), line.Text, line.At - shift});
    }
    return AudioClip::Dialogue(std::move(spoken), seconds);
}

void ListLines(std::span<const TimedLine> lines, Array<std::string>& texts, Array<float>& times) {
    for (const TimedLine& line : lines) {
        texts.Add(line.Text);
        times.Add(line.At);
    }
}

}  // namespace zv
