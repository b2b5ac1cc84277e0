/*
 * Reads numbers and cuts text into fields or words. Both number readers share Parse, which gives
 * nothing for text it can't use whole, whereas SplitWords throws on an open quote. Trim returns a
 * view into its input, which must outlive the result.
 */
#include "engine/core/text.h"

#include <charconv>
#include <cmath>

#include "engine/core/diagnostics.h"

namespace zv {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars accepts no leading plus, so it is dropped here, but "+-5" keeps it and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Refuses left-over characters as in "12px", numbers out of range, and the "inf" and "nan"
    // that from_chars reads as floats.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::string FormatFloat(float value) {
    return fmt::format("{}", value);
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    while (true) {
        const size_t end = text.find(separator);
        // Without a further separator this takes the rest. "a,,b" gives three fields, and empty
        // text gives one empty field.
        fields.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return fields;
        text.remove_prefix(end + 1);
    }
}

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    // '#' counts only at the start of a word, so a#b stays whole.
    for (line = Trim(line); !line.empty() && line.front() != '#'; line = Trim(line)) {
        if (line.front() == '"') {
            const size_t close = line.find('"', 1);
            if (close == std::string_view::npos) throw Error("a quotation mark is not closed");
            // A quoted word may be empty or hold '#'. It ends at the closing quote even if no
            // blank follows.
            words.emplace_back(line.substr(1, close - 1));
            line.remove_prefix(close + 1);
        } else {
            words.emplace_back(line.substr(0, line.find_first_of(kBlanks)));
            line.remove_prefix(words.back().size());
        }
    }
    return words;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        // Only ASCII letters change; the bytes of other UTF-8 characters stay as they are.
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

}  // namespace zv
