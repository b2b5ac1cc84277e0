/*
 * Builds the Markdown page of script words: a fixed introduction, then a section with a table for
 * each family, filled from the same entries that name the handlers.
 */
#include "modding/script/word_page.h"

#include <fmt/format.h>

#include "modding/script/command_table.h"
#include "modding/script/script_line.h"

namespace zv {
namespace {

/// A table cell may not hold a bar.
std::string Cell(std::string_view text) {
    // Puts a backslash before each bar, so "a|b" becomes "a\|b" and stays in one column.
    std::string cell;
    for (const char c : text) {
        if (c == '|') cell += '\\';
        cell += c;
    }
    return cell;
}

}  // namespace

std::string ScriptWordsPage() {
    std::string page =
        "# Script command words\n\n"
        "Every word that a cutscene script can use, as `Word:field:field`. docs/scripts.md explains how lines run, "
        "wait and\n"
        "fail. This page is made from the game's own table of words (`tools/script_words`), so it lists exactly what "
        "the\n"
        "game knows.\n";
    for (const ScriptFamily& family : ScriptFamilies()) {
        page += fmt::format("\n## {}\n\n| Word | Fields | Does |\n|---|---|---|\n", family.Title);
        const auto words = family.Words();
        // Keeps a family without words from ending in a bare table head.
        if (words.empty()) page += "| | | (none yet) |\n";
        for (const ScriptWord& word : words) {
            // No fields means an empty cell, not a pair of backticks around nothing.
            const std::string fields = word.Fields.empty() ? "" : fmt::format("`{}`", Cell(word.Fields));
            page += fmt::format("| `{}` | {} | {} |\n", Cell(word.Word), fields, Cell(word.Does));
        }
    }
    return page;
}

}  // namespace zv
