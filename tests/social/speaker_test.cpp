/*
 * Walks the Speaker values from 0 to Demon and checks that each has an existing clip shared with
 * no other.
 */
#include "social/subtitles/speaker.h"
#include "engine/audio/audio_clip.h"
#include "support/engine_test.h"

namespace zv {
namespace {

using SpeakerTest = EngineTest;

TEST_F(SpeakerTest, EverySpeakerBabblesInAVoiceOfItsOwn) {
    std::set<std::string_view> voices;
    // Demon is taken as the last value; a speaker added after it would go unchecked.
    for (int speaker = 0; speaker <= static_cast<int>(Speaker::Demon); ++speaker) {
        const std::string_view voice = VoiceOf(static_cast<Speaker>(speaker));
        EXPECT_TRUE(AudioClip::Exists(voice)) << voice;
        voices.insert(voice);
    }
    EXPECT_EQ(voices.size(), static_cast<size_t>(Speaker::Demon) + 1);
    EXPECT_EQ(Speech(Speaker::Headmaster, "Quiet.").Name(), "voice_headmaster");
}

}  // namespace
}  // namespace zv
