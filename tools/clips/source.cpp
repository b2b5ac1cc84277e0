/*
 * Cuts clip text into blocks, each a header row with the rows under it, and finds them again by
 * name. AddFolder hands each file to AddText, which splits rows into words and either has Open
 * start a block or adds the row to the current one. The indexes hold positions rather than
 * pointers, so they stay right as the vectors grow; a pointer from FindClip or FindPose may not
 * outlive further adding.
 */
#include "clips/source.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zv::clips {
namespace {

std::vector<std::string> SplitWords(std::string text) {
    // Without a '#', find gives npos, which erase would throw on; the size erases nothing.
    text.erase(std::min(text.find('#'), text.size()));
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

/// The names in `clip NAME... [LENGTH] [WRAP] [like OTHER]`.
std::vector<std::string> ClipNames(const Line& header) {
    // Names end at the first number or keyword: `clip walk run 1.2 loop` gives walk and run.
    const auto first = header.Words.begin() + 1;
    return {first, std::find_if(first, header.Words.end(), [](const std::string& word) {
                return ParseNumber(word) || word == "like" || word == "once" || word == "loop" || word == "pingpong";
            })};
}

}  // namespace

// The whole word must be a number, so "1.5s" is none. from_chars takes no leading plus but does
// read "inf" and "nan", hence the first and last checks.
std::optional<float> ParseNumber(std::string_view word) {
    if (word.starts_with('+')) word.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

void Line::Fail(const std::string& message) const {
    throw std::runtime_error(fmt::format("{}:{}: {}", File, Number, message));
}

bool Cursor::Accept(std::string_view word) {
    if (Peek() != word) return false;
    ++next_;
    return true;
}

const std::string& Cursor::Word(std::string_view expected) {
    if (Done()) Fail(fmt::format("expected {} at the end of the line", expected));
    return line_.Words[next_++];
}

std::optional<float> Cursor::TryNumber() {
    const auto number = ParseNumber(Peek());
    if (number) ++next_;
    return number;
}

float Cursor::Number(std::string_view expected) {
    if (const auto number = TryNumber()) return *number;
    // At the end of the line, Word throws its own message first; otherwise it supplies the word to
    // complain about.
    Fail(fmt::format("expected {}, not '{}'", expected, Word(expected)));
}

Block& Source::Open(Line header) {
    const bool is_pose = header.Words[0] == "pose";
    Block block{header, {}, {}};
    if (!is_pose) {
        block.Names = ClipNames(header);
    } else if (header.Words.size() > 1) {
        block.Names = {header.Words[1]};
        // What follows a pose's name becomes its first body line, still with the header's file and
        // number: `pose sit hips 10` leaves "hips 10". After a bare name that line has no words.
        header.Words.erase(header.Words.begin(), header.Words.begin() + 2);
        block.Body = {header};
    }
    if (block.Names.empty()) header.Fail("expected a name");

    std::vector<Block>& blocks = is_pose ? poses_ : clips_;
    for (const std::string& name : block.Names) {
        // The block is not stored yet, so the current size is the position it will get.
        const auto [entry, fresh] = (is_pose ? pose_index_ : clip_index_).emplace(name, blocks.size());
        if (fresh) continue;
        // That same position means the name is repeated within this header, as in `clip a a`.
        const Line& earlier = entry->second < blocks.size() ? blocks[entry->second].Header : header;
        header.Fail(fmt::format("'{}' is already written at {}:{}", name, earlier.File, earlier.Number));
    }
    return blocks.emplace_back(std::move(block));
}

void Source::AddText(const std::string& file, std::string_view text) {
    std::istringstream stream{std::string(text)};
    // Starts empty for each text, so rows before its first header fail instead of joining the
    // previous file's last block.
    Block* block = nullptr;
    int number = 0;
    for (std::string row; std::getline(stream, row);) {
        Line line{file, ++number, SplitWords(row)};
        if (line.Words.empty()) continue;
        if (line.Words[0] == "pose" || line.Words[0] == "clip") {
            block = &Open(std::move(line));
        } else if (block) {
            block->Body.push_back(std::move(line));
        } else {
            line.Fail("expected 'clip' or 'pose'");
        }
    }
}

void Source::AddFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".clips") paths.push_back(entry.path());
    }
    // Directory order is unspecified; sorting keeps block order, and which duplicate is reported,
    // the same between runs.
    std::ranges::sort(paths);
    for (const auto& path : paths) {
        std::ifstream file(path);
        if (!file) throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
        AddText(path.string(), std::string(std::istreambuf_iterator<char>(file), {}));
    }
}

const Block* Source::FindClip(std::string_view name) const {
    const auto found = clip_index_.find(name);
    return found == clip_index_.end() ? nullptr : &clips_[found->second];
}

const Block* Source::FindPose(std::string_view name) const {
    const auto found = pose_index_.find(name);
    return found == pose_index_.end() ? nullptr : &poses_[found->second];
}

}  // namespace zv::clips
