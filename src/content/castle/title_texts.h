/*
 * Keeps the title screen's wording apart from its layout, as tables and strings fixed at compile
 * time. The title scene walks each table from first row to last and draws downwards, so the order
 * here is the order on screen. The variables are inline, so several source files can include the
 * header and still share one definition.
 */
#pragma once

#include "content/ui/ui.h"

/// The words of the console game's title screen.
namespace zv::castle {

// A word's position decides its entry number, but the cards are tied to the script's own numbers.
// Moving a word would therefore put it beside another entry's action.
inline constexpr const char* kTitleEntries[] = {"Start", "Controls", "Credits", "Exit"};

struct ControlRow {
    Control Glyph;
    const char* Text;
};

// Rows are 110 apart and start at 230, so a seventh would fall to -430, past the Back hint at
// -385.
inline constexpr ControlRow kControlRows[] = {
    {Control::Move, "Walk left and right; tap twice to run"},
    {Control::A, "Jump"},
    {Control::X, "Lash the whip"},
    {Control::Directions, "Hold the whip and push to spin it"},
    {Control::UpDown, "Down to crouch, and to lash low"},
};

struct CreditLine {
    const char* Role;
    const char* Names;
};

inline constexpr CreditLine kCredits[] = {
    {"Story and stages", "The Lantern Hill Game Circle"},
    {"Drawings", "Mirei Okuda and the Ink Stain Club"},
    {"Music", "The Hollow Bell Quartet"},
    {"Programming", "Tadashi Renn"},
    {"With thanks to", "Everyone who stayed up past bedtime"},
};

// One string is both drawn and narrated. Its scroll distance is a fixed number in the title scene,
// not measured from the text, so a longer story needs new figures there. Adjacent literals join
// with nothing between them, which is why each piece that breaks off mid-sentence ends in a space.
inline constexpr const char* kPrologue =
    "The Lord of the Keep has fallen.\n\n"
    "When the last candle guttered out over the Ashen Hollow, the bells of the valley rang on their own, and the "
    "crows left the castle towers for the first time in a hundred years.\n\n"
    "Zelmont walked down the long stair with her whip coiled at her belt and her lantern burned down to a stub. "
    "Behind her the great hall lay quiet: the broken jars, the toppled candlesticks, the dark stain where a glass "
    "of the Lord's wine had shattered on the flagstones.\n\n"
    "The villagers met her at the bridge with bread and lamp oil and songs they had not sung since their "
    "grandmothers were girls. She ate the bread, kept the oil, and said very little. Heroes seldom do.\n\n"
    "But the night was not finished with her.\n\n"
    "Deep under the castle, below the cellars and the crypts and the wells that no bucket has ever reached, "
    "something turned over in its sleep. It had waited while the Lord reigned above it. It had waited while "
    "the witch built her walls and the dead walked the lower halls. It could wait a little longer.\n\n"
    "The first to notice were the bell-ringers. The great bell of the chapel, which had hung cracked and silent "
    "since the Lord came, was found one morning swinging on its rope, warm to the touch, though nobody had "
    "climbed the tower all night. The miller swore that his wheel turned backwards for an hour after midnight, "
    "and the river under the bridge ran as black as ink until the sun rose.\n\n"
    "In the village, the children began to dream of a door made of bone and a key made of moonlight. The old "
    "women hung garlic and silver at every window, and still the dreams came.\n\n"
    "Three nights later a letter arrived at Zelmont's door, sealed in black wax, with no name on it but her own. "
    "Inside was a single line, written in a hand she knew from the portraits in the great hall:\n\n"
    "\"You have only opened the gate.\"\n\n"
    "Zelmont read it twice. Then she oiled her whip, filled her lantern, and set out once more along the road to "
    "the Ashen Hollow, where the moon hangs low and red, and where the castle was already waking.\n\n"
    "Her story continues on the second disc.\n\n"
    "Please insert the second disc.";

inline constexpr const char* kErrorTitle = "Disc error";
inline constexpr const char* kErrorText = "The disc cannot be read.\nIt may be scratched or dirty.";
inline constexpr const char* kErrorHint = "Press any button";

// Spoken for a set 3.6 seconds, so longer wording needs a longer time in AddVovire.
inline constexpr const char* kVovireLine = "Wait, wait! Before it starts, did you see me? I was in it too!";

}  // namespace zv::castle
