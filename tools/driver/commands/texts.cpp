/*
 * Tests and prints the texts that ShownTexts finds in the current scene; the test is
 * case-sensitive and accepts part of a text, so "Day" matches "Day 2".
 */
#include <algorithm>

#include "driver/registry.h"
#include "engine/ui/canvas.h"

namespace zv {
namespace {

const Keyword<Condition> kTextShows("text", [](Words& words) -> Condition {
    return [wanted = words.Text()](Driver& driver) {
        return std::ranges::any_of(ShownTexts(driver.GetScene()),
                                   [&](const std::string& text) { return text.find(wanted) != std::string::npos; });
    };
});

const Keyword<Printout> kTexts("texts", [](Words&) -> Printout {
    return [](Driver& driver) -> nlohmann::ordered_json { return ShownTexts(driver.GetScene()); };
});

}  // namespace
}  // namespace zv
