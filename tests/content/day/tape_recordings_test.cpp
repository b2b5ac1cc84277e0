/*
 * Checks the reader of tape texts, first on the shipped file and then on small inline samples, and
 * the counter that shows playing time. The shipped tapes are tested for completeness and for
 * pacing, so an edit to a line or its time can fail here without any code change. The samples pin
 * down what the reader accepts and which line number its errors name.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "content/day/tape_recordings.h"
#include "engine/audio/babble.h"
#include "engine/core/diagnostics.h"
#include "engine/storage/assets.h"
#include "school/props/tape_player_menu_script.h"
#include "support/engine_test.h"

namespace zv {
namespace {

using TapeRecordingsTest = EngineTest;

TEST_F(TapeRecordingsTest, EveryTapeIsThereAndEachLineIsSaidBeforeTheNextAndBeforeTheDeckEjects) {
    const std::vector<TapeRecording> tapes = ReadTapeRecordings(Assets::ReadOwn("text/tapes.txt").value());
    std::map<int, std::set<int>> ids, subtitled;
    for (const TapeRecording& tape : tapes) {
        ids[tape.Shelf].insert(tape.ID);
        if (tape.Subtitled) subtitled[tape.Shelf].insert(tape.ID);
        // Without this a tape with no lines would pass, since the loop below would check nothing.
        ASSERT_FALSE(tape.Texts.empty()) << tape.ID;
        // The deck ejects a second before the end.
        const float ejects = tape.Seconds - 1;
        for (size_t line = 0; line < tape.Texts.size(); ++line) {
            // A line must be read before the next one starts. On a 30 second tape the last line
            // has until 29, so one that starts at 25 and takes 3 seconds fits.
            const float read_by = tape.Times[line] + ReadingTime(tape.Texts[line]);
            const float next = line + 1 < tape.Texts.size() ? tape.Times[line + 1] : ejects;
            EXPECT_LE(read_by, next) << tape.Texts[line];
        }
    }
    const std::set<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // The sets hide repeated ids, so the count is needed too: two full shelves of ten and 20 tapes
    // in all leave no room for a duplicate or a third shelf.
    EXPECT_EQ(tapes.size(), 20u);
    EXPECT_EQ(ids[TapePlayerMenuScript::kMysterious], all);
    EXPECT_EQ(ids[TapePlayerMenuScript::kBasement], all);
    EXPECT_EQ(subtitled[TapePlayerMenuScript::kMysterious], all);
    EXPECT_EQ(subtitled[TapePlayerMenuScript::kBasement], (std::set<int>{1, 10}));
}

TEST(TapeRecordings, ReadsHeadingsAndLinesAndRefusesAnythingElseByItsLine) {
    // The sample mixes a note, a blank line, indentation and a bar with and without spaces around
    // it; none of these may reach the parsed text.
    const std::vector<TapeRecording> tapes =
        ReadTapeRecordings("# a note\n[basement 4 12.5 worn]\n  headmaster 0.5 | Not a word.  \n\ngirl 3|Why?\n");
    ASSERT_EQ(tapes.size(), 1u);
    EXPECT_EQ(tapes[0].Shelf, TapePlayerMenuScript::kBasement);
    EXPECT_EQ(tapes[0].ID, 4);
    EXPECT_EQ(tapes[0].Seconds, 12.5f);
    EXPECT_FALSE(tapes[0].Subtitled);
    EXPECT_EQ(tapes[0].Voices, (std::vector<Speaker>{Speaker::Headmaster, Speaker::Girl}));
    EXPECT_EQ(tapes[0].Times, (std::vector<float>{0.5f, 3}));
    EXPECT_EQ(tapes[0].Texts, (std::vector<std::string>{"Not a word.", "Why?"}));

    // Among the refusals are a line that starts earlier than the one before it and a line that
    // starts exactly when its tape ends.
    const struct {
        const char* Text;
        const char* Says;
    } kBad[] = {
        {"girl 1 | Before any tape.", "line 1"},
        {"[mysterious 1 10]\ngirl 1 Hello.", "line 2"},
        {"[mysterious 1 10]\nghost 1 | Boo.", "line 2: no such name \"ghost\""},
        {"[attic 1 10]", "line 1: no such name \"attic\""},
        {"[mysterious 1 10 scratched]", "line 1"},
        {"[mysterious 1 10\n", "line 1"},
        {"[mysterious 1 10]\ngirl 4 | Late.\nboy 2 | Early.", "line 3"},
        {"[mysterious 1 10]\ngirl 10 | After the end.", "line 2"},
        {"[mysterious 1 ten]", "line 1: \"ten\" is no time"},
    };
    for (const auto& bad : kBad) {
        try {
            ReadTapeRecordings(bad.Text);
            ADD_FAILURE() << bad.Text;
        } catch (const Error& error) {
            // The message need only contain the expected piece, so its other wording can change
            // freely.
            EXPECT_NE(std::string(error.what()).find(bad.Says), std::string::npos) << error.what();
        }
    }
}

TEST(TapeRecordings, TheCounterShowsWholeMinutesAndSeconds) {
    // Fractions are cut, not rounded: 59.99 stays at 00:59, and 66 is one minute and six seconds.
    const std::pair<float, const char*> kTimes[] = {
        {0, "00:00"}, {59.99f, "00:59"}, {66, "01:06"}, {65.2f, "01:05"}, {600, "10:00"}};
    for (const auto& [seconds, shown] : kTimes) EXPECT_EQ(TapeClock(seconds), shown) << seconds;
}

}  // namespace
}  // namespace zv
