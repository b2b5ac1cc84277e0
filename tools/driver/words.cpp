/*
 * Reads a script line through one cursor, next_, which the typed readers move by way of Text, so a
 * missing word is reported before its kind is checked.
 */
#include "driver/words.h"

#include "engine/core/text.h"

namespace zv {

const std::string& Words::Text() {
    if (Left() == 0) throw ScriptError("a word is missing");
    // The reference points into this object, so a command that acts later has to copy the word.
    return words_[next_++];
}

float Words::Number() {
    const std::string& word = Text();
    if (const auto number = ParseFloat(word)) return *number;
    throw ScriptError("\"{}\" is not a number", word);
}

int Words::Integer() {
    const std::string& word = Text();
    if (const auto number = ParseInt(word)) return *number;
    throw ScriptError("\"{}\" is not a whole number", word);
}

float Words::Seconds() {
    constexpr float kLongest = 1e6f;
    const float seconds = Number();
    if (seconds < 0 || seconds > kLongest) throw ScriptError("{} is not a length of time", seconds);
    return seconds;
}

Vec3 Words::Vector() {
    // Braces evaluate from left to right, which keeps the words in x, y, z order.
    return Vec3{Number(), Number(), Number()};
}

bool Words::Take(std::string_view word) {
    const bool matches = Left() > 0 && words_[next_] == word;
    if (matches) ++next_;
    return matches;
}

Words Words::SplitLast() {
    // Words already read don't count, so none of them can be taken off the end.
    if (Left() == 0) throw ScriptError("a word is missing");
    Words last({words_.back()});
    words_.pop_back();
    return last;
}

void Words::ExpectEnd() const {
    if (Left() > 0) throw ScriptError("\"{}\" was not expected", words_[next_]);
}

}  // namespace zv
