#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

class SampleStream;
struct ClipData;

/// One line of a talk between several voices.
struct SpokenLine {
    /// A bank of syllables, a recipe of assets/sounds/.
    std::string Voice;
    std::string Line;
    /// Seconds into the talk.
    float At = 0;
};

/// A sound or a piece of music. It is cheap to copy, may be empty, and knows its length without a sound device.
class AudioClip {
public:
    AudioClip() = default;
    /// A recipe of assets/sounds/, or "music/NAME" for a score. A missing one is counted and plays a placeholder.
    AudioClip(const char* name) : AudioClip(Named(name)) {}
    static AudioClip Named(std::string_view name);
    static bool Exists(std::string_view name);

    /// Babble in the voice of a bank of syllables, a recipe of assets/sounds/, that lasts as long as `line` takes to
    /// read, or `seconds` if that is given.
    static AudioClip Speech(std::string_view voice, std::string_view line, float seconds = 0);
    /// One clip of `seconds` in which each line is babbled from its time on, cut short where the next begins.
    static AudioClip Dialogue(std::vector<SpokenLine> lines, float seconds);
    /// An Ogg file of the asset folder, by path or "file:///" address. Empty, with `error` set, if it can't be played.
    static AudioClip Load(std::string_view path, std::string& error);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const AudioClip&) const = default;

    /// These throw on an empty clip.
    const std::string& Name() const;
    float Length() const;
    std::unique_ptr<SampleStream> OpenStream() const;

private:
    explicit AudioClip(std::shared_ptr<ClipData> data) : data_(std::move(data)) {}
    ClipData& Data() const;

    std::shared_ptr<ClipData> data_;
};

}  // namespace zv
