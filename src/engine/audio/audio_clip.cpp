/*
 * Makes sound clips from named assets, babbled speech, whole dialogues or Ogg files. A clip is a
 * shared handle to a name, a length and a function that opens a fresh stream, so the work of
 * decoding or babbling waits until the length is measured or the sound is opened. Load is the
 * exception: it opens its file at once to find out whether it plays. Sounds that can't be decoded
 * are replaced by a short tone.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <functional>

#include "engine/audio/babble.h"
#include "engine/audio/sample_stream.h"
#include "engine/core/diagnostics.h"
#include "engine/core/math.h"
#include "engine/core/text.h"
#include "engine/storage/assets.h"

namespace zv {

struct ClipData {
    std::string Name;
    std::function<std::unique_ptr<SampleStream>()> Open;
    /// Negative until it has been measured.
    float Length = -1;
};

namespace {

bool IsMusic(std::string_view name) {
    return name.starts_with("music/");
}

std::string PathOf(std::string_view name) {
    return IsMusic(name) ? fmt::format("{}.ogg", name) : fmt::format("sounds/{}.wav", name);
}

std::vector<int16_t> Placeholder(std::string_view name) {
    ReportMissing("sound", name);
    // A quarter of a second of samples; at 0.1 radians a step, one wave takes about 63 of them.
    std::vector<int16_t> samples(kEffectRate / 4);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(3000 * std::sin(i * 0.1));
    return samples;
}

// A packaged file can be overridden by a damaged one, which then counts as missing.
std::vector<int16_t> ReadEffect(const std::string& name) {
    try {
        // An absent file goes to the decoder as no bytes, so it is handled in the same place as a
        // damaged one.
        return DecodeWav(Assets::Read(PathOf(name)).value_or(""));
    } catch (const Error&) {
        return Placeholder(name);
    }
}

std::unique_ptr<SampleStream> OpenNamed(const std::string& name) {
    if (!IsMusic(name)) return StreamSamples(ReadEffect(name));
    try {
        return StreamOgg(std::make_shared<std::string>(Assets::Read(PathOf(name)).value_or("")));
    } catch (const Error&) {
        return StreamSamples(Placeholder(name));
    }
}

}  // namespace

bool AudioClip::Exists(std::string_view name) {
    return Assets::Exists(PathOf(name));
}

AudioClip AudioClip::Named(std::string_view name) {
    static StringMap<std::shared_ptr<ClipData>> known;
    if (const auto found = known.find(name); found != known.end()) return AudioClip(found->second);

    const std::string key(name);
    // The function owns a copy of the name, since the view passed in may be gone by the time a
    // stream is opened.
    auto data = std::make_shared<ClipData>(ClipData{key, [key] { return OpenNamed(key); }});
    if (Exists(name)) {
        // Only names that exist are remembered, so a missing one is looked up and reported again
        // on each call. Clips compare by their shared data, so two clips of one missing name are
        // not equal.
        known.emplace(key, data);
    } else {
        ReportMissing("sound", name);
    }
    return AudioClip(std::move(data));
}

AudioClip AudioClip::Speech(std::string_view voice, std::string_view line, float seconds) {
    // Going through Named reports a missing bank when the clip is made, not just when it is
    // opened.
    const std::string bank = Named(voice).Name();
    const float length = seconds > 0 ? seconds : ReadingTime(line);
    const auto open = [bank, length, text = std::string(line)] {
        return StreamSamples(Babble(ReadEffect(bank), text, length));
    };
    // The length is known here, so Length has no need to babble the line just to measure it.
    return AudioClip(std::make_shared<ClipData>(ClipData{bank, open, length}));
}

AudioClip AudioClip::Dialogue(std::vector<SpokenLine> lines, float seconds) {
    // Cutting each line off at the next needs them in order of time; the stable sort keeps lines
    // with equal times as they were given.
    std::ranges::stable_sort(lines, {}, &SpokenLine::At);
    for (SpokenLine& line : lines) line.Voice = Named(line.Voice).Name();
    // The name has to be taken before the lines are moved into the function below.
    const std::string name = lines.empty() ? "dialogue" : lines.front().Voice;
    const auto open = [lines = std::move(lines), seconds] {
        // The samples start as zeros, so the gaps between lines are silent.
        std::vector<int16_t> talk(static_cast<size_t>(seconds * kEffectRate));
        for (size_t n = 0; n < lines.size(); ++n) {
            const float until = n + 1 < lines.size() ? std::min(lines[n + 1].At, seconds) : seconds;
            // In a talk of 5 seconds with lines at 1 and 3, the first gets at most 3 - 1 = 2
            // seconds, even if reading it takes 4.
            const float length = std::min(ReadingTime(lines[n].Line), until - lines[n].At);
            const size_t from = static_cast<size_t>(std::max(0.0f, lines[n].At) * kEffectRate);
            // Skips lines that begin past the end, and the earlier of two lines with the same
            // time, which is left with no length.
            if (length <= 0 || from >= talk.size()) continue;
            const std::vector<int16_t> voice = Babble(ReadEffect(lines[n].Voice), lines[n].Line, length);
            // The babble may hold more samples than remain in the talk, so the copy stops at its
            // end.
            const size_t count = std::min(voice.size(), talk.size() - from);
            std::copy_n(voice.begin(), count, talk.begin() + static_cast<std::ptrdiff_t>(from));
        }
        return StreamSamples(std::move(talk));
    };
    return AudioClip(std::make_shared<ClipData>(ClipData{name, open, seconds}));
}

AudioClip AudioClip::Load(std::string_view path, std::string& error) {
    try {
        auto read = Assets::Read(path);
        if (!read) throw Error("it can't be read");
        const auto bytes = std::make_shared<const std::string>(std::move(*read));
        // Opening a stream once yields the length and also brings out a decoding error here, where
        // it can be handed to the caller.
        const float length = StreamOgg(bytes)->Length;
        return AudioClip(
            std::make_shared<ClipData>(ClipData{std::string(path), [bytes] { return StreamOgg(bytes); }, length}));
    } catch (const Error& failure) {
        error = fmt::format("{}: {}", path, failure.what());
        return {};
    }
}

ClipData& AudioClip::Data() const {
    if (!data_) throw Error("an empty sound clip was used");
    return *data_;
}

const std::string& AudioClip::Name() const {
    return Data().Name;
}

float AudioClip::Length() const {
    ClipData& data = Data();
    // The measured length goes into the shared data, so each copy of the clip benefits and the
    // stream is opened for this only once.
    if (data.Length < 0) data.Length = data.Open()->Length;
    return data.Length;
}

std::unique_ptr<SampleStream> AudioClip::OpenStream() const {
    return Data().Open();
}

}  // namespace zv
