#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/array.h"
#include "social/subtitles/speaker.h"
#include "social/subtitles/subtitle_type.h"

namespace zv {

struct SubtitleLine {
    static constexpr int kAnyVariant = -1;

    int Variant = kAnyVariant;
    std::string Text;
    /// None for a silent line.
    std::optional<Speaker> Voice;
    /// A boy says it in a boy's voice.
    bool AnyStudent = false;
};

/// Everything that can be said at school, by kind. docs/school-objects.md describes the files.
class SubtitleLines {
public:
    /// All the files of "text/subtitles". A damaged one is reported, and keeps the lines before the damage.
    static SubtitleLines Load();

    /// Throws on a line it can't read, naming `file` and the line.
    void Read(std::string_view text, std::string_view file);

    /// The lines of that variant, or else those that serve for any.
    std::span<const SubtitleLine> Choices(SubtitleType type, int variant) const;
    std::span<const SubtitleLine> All(SubtitleType type) const;

private:
    /// Each kind's are sorted by variant.
    Array<std::vector<SubtitleLine>> lines_ = Array<std::vector<SubtitleLine>>(kSubtitleTypeCount);
};

}  // namespace zv
