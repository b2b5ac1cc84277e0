#include "social/subtitles/speaker.h"

namespace zv {
namespace {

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

}  // namespace zv
