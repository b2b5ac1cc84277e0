#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zv {

/// These take the whole text, blanks around it aside, and expect a decimal point whatever the locale.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// The shortest text that reads back as the same float.
std::string FormatFloat(float value);

std::string_view Trim(std::string_view text);
/// Empty fields are kept.
std::vector<std::string> Split(std::string_view text, char separator);
/// Splits a line at blanks. Double quotes keep a word together and '#' starts a comment. An open quote throws.
std::vector<std::string> SplitWords(std::string_view line);
std::string ToLower(std::string_view text);

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};
/// Can be searched by string_view without allocating.
template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

}  // namespace zv
