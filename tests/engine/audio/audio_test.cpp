/*
 * Plays a generated tone, spoken lines and a music file, and measures what comes out. Where
 * loudness matters, the test makes a loopback device, and Listen runs the engine a frame at a
 * time, mixes that frame and boils the result down to one figure per ear. The clock test makes no
 * device and reads the source's own position, while the dialogue and damaged-file tests look
 * straight at samples and load errors.
 */
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sample_stream.h"
#include "engine/storage/assets.h"
#include "support/engine_test.h"

namespace zv {
namespace {

class AudioTest : public EngineTest {
protected:
    /// A second of a steady 1000 Hz.
    static AudioClip Tone() {
        std::vector<int16_t> samples(kEffectRate);
        // One cycle is 32 samples, so 1000 Hz holds for a kEffectRate of 32000. The second then
        // has 1000 whole cycles, and a looping source has no click at the seam.
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<int16_t>(16000 * std::sin(2 * kPi * (i % 32) / 32));
        EXPECT_TRUE(Assets::Write("sounds/test_tone.wav", EncodeWav(samples)));
        return "test_tone";
    }

    /// The left and right loudness of the next seconds of the mix.
    Vec2 Listen(AudioDevice& device, float seconds) {
        std::vector<float> mix;
        // The engine runs before the mix is taken, so each mixed frame hears the positions just
        // set. Seconds must be above zero, or the mean below divides by an empty mix.
        for (int frame = 0; frame < seconds * Time::kFramesPerSecond; ++frame) {
            RunFrames();
            device.MixFrame(mix);
        }
        Vec2 energy(0);
        // Samples alternate left and right, so even ones add to x and odd ones to y. The result is
        // the root of the mean square for each ear.
        for (size_t i = 0; i < mix.size(); ++i) energy[i % 2] += mix[i] * mix[i];
        return glm::sqrt(energy / static_cast<float>(mix.size() / 2));
    }

    static std::string AnyMusic() { return "music/" + Assets::List("music").at(0); }
};

TEST_F(AudioTest, PositionFollowsTheEnginesClockWithNoDevice) {
    AudioSource& source = GetScene().NewNode("source").Add<AudioSource>(Tone()).Playing();
    source.Pitch = 2;
    // With time stopped the source must still move on: 0.25 s at pitch 2 gives position 0.5.
    Time::SetScale(0);
    RunSeconds(0.25f);
    EXPECT_NEAR(source.Time(), 0.5f, 1e-4);

    std::array<float, 64> bands;
    source.GetSpectrum(bands);
    // Band 4 fits 64 even bands up to 16000 Hz: each is 250 Hz wide, and 1000 / 250 is 4.
    EXPECT_EQ(std::ranges::max_element(bands) - bands.begin(), 4);

    source.SetTime(0.9f);
    // From 0.9 the source covers another 0.2 and passes the clip's end at 1, so without Loop it
    // stops.
    RunSeconds(0.1f);
    EXPECT_FALSE(source.IsPlaying());
    source.Loop = true;
    source.Play();
    // Play starts again from 0; 0.75 s at pitch 2 is 1.5, which wraps to 0.5.
    RunSeconds(0.75f);
    EXPECT_NEAR(source.Time(), 0.5f, 1e-4);
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ASpatialSoundFadesEvenlyAndComesFromItsSide) {
    AudioDevice device(AudioDevice::Kind::Loopback);
    GetScene().NewNode("ears").Add<AudioListener>();
    Node& node = GetScene().NewNode("source");
    node.Add<AudioSource>(Tone()).Looping().At(2, 10);
    const auto heard_from = [&](const Vec3& position) {
        node.SetPosition(position);
        // This first stretch is thrown away, so that the change from the last position doesn't
        // colour the measurement.
        Listen(device, 0.2f);
        return Listen(device, 1.5f);
    };
    const Vec2 near = heard_from({0, 0, 2});
    EXPECT_GT(near.x, 0.1f);
    // The fade is linear between 2 and 10: at 6 it is (10 - 6) / (10 - 2), one half. At 11 nothing
    // is left.
    EXPECT_NEAR(heard_from({0, 0, 6}).x / near.x, 0.5f, 0.02f);
    EXPECT_LT(heard_from({0, 0, 11}).x, 1e-4f);
    const Vec2 right = heard_from({3, 0, 0});
    EXPECT_GT(right.y, 2 * right.x);
}

TEST_F(AudioTest, SpeechIsHeardForAsLongAsTheLineTakesToRead) {
    AudioDevice device(AudioDevice::Kind::Loopback);
    const AudioClip line = AudioClip::Speech("voice_rival", "Honestly, did you really think nobody would notice?");
    EXPECT_GT(line.Length(), AudioClip::Speech("voice_rival", "Oh!").Length() + 2);
    PlaySound(line);
    EXPECT_GT(Listen(device, line.Length() / 2).x, 0.02f);
    EXPECT_GT(Listen(device, line.Length() / 2).x, 0.01f);
    EXPECT_LT(Listen(device, 0.5f).x, 1e-3f);
}

TEST_F(AudioTest, ADialogueSpeaksEachLineAtItsTimeForTheWholeLength) {
    // The number after each text is its starting second. The lines are out of time order on
    // purpose: the second one, at 0.5, is heard before the first, at 3.
    const AudioClip talk = AudioClip::Dialogue({{"voice_ravoza", "Oh, is that for me?", 3},
                                                {"voice_rival", "Don't get the wrong idea. I made too much.", 0.5f},
                                                {"voice_ravoza", "Thanks!", 11.5f}},
                                               12);
    EXPECT_EQ(talk.Length(), 12);
    std::vector<int16_t> samples(static_cast<size_t>(12 * kEffectRate));
    ASSERT_EQ(talk.OpenStream()->Read(samples), samples.size());
    const auto loudness = [&](float from, float to) {
        // The sum is a double because squares of 16-bit samples soon outgrow an int: 32000 samples
        // at 300 already make 2.88 billion.
        double energy = 0;
        for (auto s = static_cast<size_t>(from * kEffectRate); s < static_cast<size_t>(to * kEffectRate); ++s)
            energy += double(samples[s]) * samples[s];
        return std::sqrt(energy / ((to - from) * kEffectRate));
    };
    EXPECT_LT(loudness(0, 0.45f), 1);
    EXPECT_GT(loudness(0.5f, 2.5f), 300);
    EXPECT_GT(loudness(3, 4.5f), 300);
    // The last line is cut off at the clip's end rather than running past it.
    EXPECT_GT(loudness(11.5f, 12), 100);
}

TEST_F(AudioTest, MusicStreamsPastItsBuffersAndRoundItsLoop) {
    AudioDevice device(AudioDevice::Kind::Loopback);
    std::string error;
    AudioSource& source = GetScene().NewNode("music").Add<AudioSource>(AudioClip::Load(AnyMusic(), error)).Looping();
    ASSERT_TRUE(source.Clip) << error;
    source.SetTime(source.Clip.Length() - 1);
    Listen(device, 4);
    EXPECT_GT(Listen(device, 2).x, 0.01f);
    // One of the six seconds heard plays out the end and five follow the wrap, so the music must
    // be longer than 5 s.
    EXPECT_NEAR(source.Time(), 5, 0.01f);
}

TEST_F(AudioTest, ADamagedOggFileIsAFailedLoadWithAText) {
    const std::string whole = *Assets::Read(AnyMusic());
    std::string scrambled = whole;
    // The damage starts at byte 30, so the leading marker stays and the file still looks like Ogg
    // at first sight.
    std::fill_n(scrambled.begin() + 30, 200, 'x');
    for (const std::string& bytes :
         {std::string(), std::string("OggS"), whole.substr(0, 3000), whole.substr(0, whole.size() / 2), scrambled}) {
        ASSERT_TRUE(Assets::Write("Music/track1.ogg", bytes));
        std::string error;
        EXPECT_FALSE(AudioClip::Load("file:///Music/track1.ogg", error)) << bytes.size();
        EXPECT_TRUE(error.starts_with("file:///Music/track1.ogg: it ")) << error;
    }
}

}  // namespace
}  // namespace zv
