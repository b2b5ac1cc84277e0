/*
 * Reads the subtitle files into one sorted list of lines per kind, and answers lookups by kind and
 * variant. Load passes each file to Read, where a heading sets the kind and a pattern for the
 * lines under it, and each line is a copy of that pattern with its own variant and text. Errors
 * from the helpers gain the file and row number in Read and end that file alone, as Load catches
 * them one file at a time.
 */
#include "social/subtitles/subtitle_lines.h"

#include <algorithm>

#include "engine/core/diagnostics.h"
#include "engine/core/text.h"
#include "engine/storage/assets.h"
#include "social/subtitles/speaker.h"

namespace zv {
namespace {

constexpr std::string_view kFolder = "text/subtitles";

struct VoiceName {
    std::string_view Name;
    Speaker Voice;
    // Set for "student" alone, whose voice is a girl's unless the caller of UpdateLabel says that
    // the speaker is male.
    bool AnyStudent = false;
};

constexpr VoiceName kVoices[] = {
    {"student", Speaker::Girl, true},
    {"girl", Speaker::Girl},
    {"boy", Speaker::Boy},
    {"rival", Speaker::Rival},
    {"ravoza", Speaker::Ravoza},
    {"teacher", Speaker::Teacher},
    {"protagonist", Speaker::Protagonist},
};

void SetVoice(SubtitleLine& line, std::string_view name) {
    const auto voice = std::ranges::find(kVoices, name, &VoiceName::Name);
    if (voice == std::end(kVoices)) throw Error("there is no voice \"{}\"", name);
    line.Voice = voice->Voice;
    line.AnyStudent = voice->AnyStudent;
}

struct Section {
    SubtitleType Type;
    /// What its lines start from.
    SubtitleLine Pattern;
};

/// "[Kind]" or "[Kind voice]".
Section ReadHeading(std::string_view row) {
    // Read passes only rows that start with '[', so a row that also ends with ']' has at least two
    // characters and the substr below can't underflow. "[Greeting student]" gives the words
    // "Greeting" and "student"; without a second word the pattern has no voice and its lines are
    // silent.
    if (!row.ends_with(']')) throw Error("the heading is not closed");
    const std::vector<std::string> words = SplitWords(row.substr(1, row.size() - 2));
    const auto type = words.empty() ? std::nullopt : SubtitleTypeNamed(words[0]);
    if (!type || words.size() > 2) throw Error("{} names no kind of line", row);
    Section section{*type, {}};
    if (words.size() == 2) SetVoice(section.Pattern, words[1]);
    return section;
}

/// "- text" or "NUMBER text".
SubtitleLine ReadLine(std::string_view row, SubtitleLine line) {
    // "12 Hello" gives variant 12 and the text "Hello"; a dash gives -1, the variant for any. A
    // row without a blank has no text and must be refused before substr, which would throw on
    // npos.
    const size_t blank = row.find(' ');
    const std::string_view mark = row.substr(0, blank);
    const std::optional<int> variant = mark == "-" ? SubtitleLine::kAnyVariant : ParseInt(mark);
    if (!variant || blank == row.npos) throw Error("a line is a dash or a number, and then its text");
    line.Variant = *variant;
    line.Text = Trim(row.substr(blank));
    return line;
}

}  // namespace

SubtitleLines SubtitleLines::Load() {
    SubtitleLines lines;
    const std::vector<std::string> files = Assets::List(kFolder);
    if (files.empty()) ReportMissing("folder", kFolder);
    for (const std::string& file : files) {
        const std::string path = fmt::format("{}/{}", kFolder, file);
        try {
            lines.Read(Assets::Read(path).value_or(""), path);
        } catch (const Error& error) {
            Report(Problem::Failure, error.what());
        }
    }
    return lines;
}

void SubtitleLines::Read(std::string_view text, std::string_view file) {
    // Starts empty for each file, so a heading never carries over into the next one.
    std::optional<Section> section;
    int number = 0;
    for (const std::string& untrimmed : Split(text, '\n')) {
        ++number;
        const std::string_view row = Trim(untrimmed);
        if (row.empty() || row.starts_with('#')) continue;
        try {
            if (row.starts_with('[')) {
                section = ReadHeading(row);
                continue;
            }
            if (!section) throw Error("a heading must come first");
            SubtitleLine line = ReadLine(row, section->Pattern);
            std::vector<SubtitleLine>& kind = lines_[section->Type];
            // Choices searches by equal_range, which needs the list sorted by variant. The upper
            // bound also keeps lines of the same variant in reading order: a new 1 among -1, 1, 1,
            // 3 goes just before the 3.
            const auto place = std::ranges::upper_bound(kind, line.Variant, {}, &SubtitleLine::Variant);
            kind.insert(place, std::move(line));
        } catch (const Error& error) {
            throw Error("{}:{}: {}", file, number, error.what());
        }
    }
}

std::span<const SubtitleLine> SubtitleLines::All(SubtitleType type) const {
    if (!lines_.HasIndex(static_cast<int>(type))) return {};
    return lines_[type];
}

// For a kind with the variants -1, -1 and 2, asking for 2 gives the last line and asking for 5
// gives the first two. The result is empty if neither kind of match exists. It points into the
// stored list, so a later Read may invalidate it.
std::span<const SubtitleLine> SubtitleLines::Choices(SubtitleType type, int variant) const {
    const std::span<const SubtitleLine> all = All(type);
    const auto own = std::ranges::equal_range(all, variant, {}, &SubtitleLine::Variant);
    return own.empty() ? std::ranges::equal_range(all, SubtitleLine::kAnyVariant, {}, &SubtitleLine::Variant) : own;
}

}  // namespace zv
