/*
 * Turns the text of the tapes file into a list of tapes, one input line at a time. A heading in
 * square brackets opens a tape, and each spoken line joins the tape opened last, so order in the
 * text matters. Blank lines and lines starting with # are skipped. The first mistake throws, so a
 * caller gets the whole list or nothing.
 */
#include "content/day/tape_recordings.h"

#include <charconv>
#include <sstream>

#include "engine/core/diagnostics.h"

namespace zv {
namespace {

constexpr std::pair<std::string_view, Speaker> kVoiceNames[] = {{"girl", Speaker::Girl},
                                                                {"boy", Speaker::Boy},
                                                                {"protagonist", Speaker::Protagonist},
                                                                {"rival", Speaker::Rival},
                                                                {"ravoza", Speaker::Ravoza},
                                                                {"teacher", Speaker::Teacher},
                                                                {"counselor", Speaker::Counselor},
                                                                {"headmaster", Speaker::Headmaster},
                                                                {"delinquent", Speaker::Delinquent},
                                                                {"broker", Speaker::Broker},
                                                                {"narrator", Speaker::Narrator},
                                                                {"demon", Speaker::Demon}};
// These numbers become TapeRecording::Shelf, which LoadTapes compares with the menu's kMysterious,
// so the two have to agree.
constexpr std::pair<std::string_view, int> kShelfNames[] = {{"mysterious", 1}, {"basement", 2}};

template <class T, size_t N>
T Named(const std::pair<std::string_view, T> (&table)[N], std::string_view name, int line) {
    for (const auto& [key, value] : table) {
        if (key == name) return value;
    }
    throw Error("line {}: no such name \"{}\"", line, name);
}

// The whole word has to be read as a number: "12s" stops short of the end and "-1" is below zero,
// so both throw. Tape IDs come through here too, and LoadTapes checks their range.
float Number(std::string_view word, int line) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value < 0)
        throw Error("line {}: \"{}\" is no time", line, word);
    return value;
}

std::vector<std::string> Words(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::vector<TapeRecording> ReadTapeRecordings(std::string_view text) {
    std::vector<TapeRecording> tapes;
    int number = 0;
    // Going up to and including text.size() takes in a last line without a newline; start then
    // becomes size + 1 and the loop ends. The count starts at 0 and rises on skipped lines too,
    // hence number + 1 in the messages.
    for (size_t start = 0; start <= text.size(); ++number) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = Trimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            if (line.back() != ']') throw Error("line {}: a tape's heading ends with \"]\"", number + 1);
            // A lone "[" has already failed the check for "]", so the line has at least two
            // characters here and size() - 2 cannot wrap round.
            const std::vector<std::string> words = Words(line.substr(1, line.size() - 2));
            if (words.size() < 3 || words.size() > 4 || (words.size() == 4 && words[3] != "worn"))
                throw Error("line {}: a tape is \"[SHELF ID SECONDS]\" or \"[SHELF ID SECONDS worn]\"", number + 1);
            TapeRecording& tape = tapes.emplace_back();
            tape.Shelf = Named(kShelfNames, words[0], number + 1);
            tape.ID = static_cast<int>(Number(words[1], number + 1));
            tape.Seconds = Number(words[2], number + 1);
            tape.Subtitled = words.size() == 3;
            continue;
        }
        const size_t bar = line.find('|');
        const std::vector<std::string> words = Words(line.substr(0, bar));
        if (tapes.empty() || bar == std::string_view::npos || words.size() != 2)
            throw Error("line {}: a line of a tape is \"VOICE SECONDS | TEXT\"", number + 1);
        TapeRecording& tape = tapes.back();
        const float at = Number(words[1], number + 1);
        // In a 30 second tape whose latest line starts at 12, another at 12 is accepted, while 11
        // and 30 are refused.
        if (at >= tape.Seconds || (!tape.Times.empty() && at < tape.Times.back()))
            throw Error("line {}: lines go in order, within the tape", number + 1);
        // The three lists grow together, so one index gives a line's voice, time and text.
        tape.Voices.push_back(Named(kVoiceNames, words[0], number + 1));
        tape.Times.push_back(at);
        tape.Texts.emplace_back(Trimmed(line.substr(bar + 1)));
    }
    return tapes;
}

}  // namespace zv
