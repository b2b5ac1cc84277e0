#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::clips {

/// One line of a clip file, cut into words.
struct Line {
    std::string File;
    int Number = 0;
    std::vector<std::string> Words;

    /// Throws "FILE:LINE: message".
    [[noreturn]] void Fail(const std::string& message) const;
};

/// Reads the words of a line from left to right.
class Cursor {
public:
    explicit Cursor(const Line& line, std::size_t first = 0) : line_(line), next_(first) {}

    bool Done() const { return next_ >= line_.Words.size(); }
    std::string_view Peek() const { return Done() ? std::string_view() : line_.Words[next_]; }
    /// Takes the next word if it is this one.
    bool Accept(std::string_view word);
    const std::string& Word(std::string_view expected);
    std::optional<float> TryNumber();
    float Number(std::string_view expected);
    [[noreturn]] void Fail(const std::string& message) const { line_.Fail(message); }

private:
    const Line& line_;
    std::size_t next_;
};

/// A `pose` or `clip` line with the lines under it.
struct Block {
    Line Header;
    std::vector<std::string> Names;
    std::vector<Line> Body;
};

/// The text of all clip files. Poses and clips may be used before they are written, and from any file.
class Source {
public:
    void AddText(const std::string& file, std::string_view text);
    /// Adds every *.clips file under the folder, in the order of their paths.
    void AddFolder(const std::filesystem::path& folder);

    const std::vector<Block>& Clips() const { return clips_; }
    const std::vector<Block>& Poses() const { return poses_; }
    const Block* FindClip(std::string_view name) const;
    const Block* FindPose(std::string_view name) const;

private:
    using NameIndex = std::map<std::string, std::size_t, std::less<>>;

    std::vector<Block> clips_;
    std::vector<Block> poses_;
    NameIndex clip_index_;
    NameIndex pose_index_;

    Block& Open(Line header);
};

std::optional<float> ParseNumber(std::string_view word);

}  // namespace zv::clips
