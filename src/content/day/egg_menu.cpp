// The hidden menu of looks, which Slash opens: one key picks one look.

#include "content/day/features.h"
#include "content/day/school_day.h"
#include "player/zelvire/egg_menu_script.h"
#include "player/zelvire/zelvire_screen.h"

namespace zv {
namespace {

// Pressed is the key handed to the script and Keys is the label printed for it. Nothing ties them
// together, so change both at once.
struct EggRow {
    Key Pressed;
    const char* Keys;
    const char* Look;
};

// This column is added first, so its fifteen rows take indices 0 to 14 in the menu's lists, and
// the right column goes on from 15.
constexpr EggRow kLeftColumn[] = {
    {Key::P, "P", "Old Soldier"},   {Key::Z, "Z", "The Tall Quiet"}, {Key::B, "B", "Back-Alley Captain"},
    {Key::C, "C", "Frost Sprite"},  {Key::H, "H", "Ink Rage"},       {Key::T, "T", "Giant Hunter"},
    {Key::G, "G", "Blaze Brigade"}, {Key::K, "K", "Big Heads"},      {Key::L, "L", "The Agent"},
    {Key::N, "N", "Bath Robe"},     {Key::S, "S", "Spooky School"},  {Key::F, "F", "Racer"},
    {Key::X, "X", "One-Eyed Girl"}, {Key::Digit9, "9", "The Idol"},  {Key::Digit0, "0", "Night Witch"},
};
constexpr EggRow kRightColumn[] = {
    {Key::O, "O", "Plain Hero"},
    {Key::U, "U", "Bone Jester"},
    {Key::Y, "Y", "Steel Shinobi"},
    {Key::E, "E", "Moth Witch"},
    {Key::Q, "Q", "Star Diver"},
    {Key::R, "R", "Strike a Pose"},
    {Key::V, "V", "Long Skirt"},
    {Key::Digit6, "6", "Blade Hair"},
    {Key::Digit7, "7", "Wind Dancer"},
    {Key::Digit8, "8", "The Boy"},
    {Key::Keypad5, "Pad 5", "Sleepy Pinafore"},
    {Key::Keypad4, "Pad 4", "Band Jacket"},
    {Key::A, "A", "New Occult Leader"},
    {Key::I, "I", "No Gravity"},
};
// Fifteen rows reach down to 212 - 14 * 31 = -222, which leaves the hint at -265 clear.
constexpr float kTop = 212, kStep = 31, kRowWidth = 470;

void AddColumn(EggMenuScript& menu, Ui window, float x, std::span<const EggRow> rows) {
    float y = kTop;
    for (const EggRow& row : rows) {
        window.Text(row.Keys, {x, y}, text::kEntry.Sized(22).Right().Colored(palette::kVermilion));
        window.Text(row.Look, {x + 20, y}, text::kBody.Sized(22).Left());
        // The strip is centred at x + 175 and 470 wide, so it spans x - 60 to x + 410, over both
        // the key and the name. Being 2 less than the step, its height leaves a thin gap between
        // rows.
        Sprite& cover = window.Patch({x + kRowWidth / 2 - 60, y}, {kRowWidth, kStep - 2}, palette::kPaper);
        // Keys and Covers grow together, so one index means the same row in both. Adding to one
        // alone would shift every later pair.
        menu.Keys.Add(row.Pressed);
        menu.Covers.Add(cover);
        y -= kStep;
    }
}

}  // namespace

void AddEggMenu(SchoolDay& day) {
    const Ui holder = InterfaceOf(day.GetScene()).Windows.Group("EasterEggMenu", {0, 30});
    Panel& window = holder.Window("Hidden Looks", {}, {1160, 600});
    // The script sits on the window inside the holder, so it is switched off and on along with the
    // card.
    auto& menu = window.GetNode().Add<EggMenuScript>();
    AddColumn(menu, window, -380, kLeftColumn);
    AddColumn(menu, window, 170, kRightColumn);
    Ui(window).Text("Slash closes this card; a look, once worn, stays for the day", {0, -265},
                    text::kSmall.Sized(20).Colored(palette::kTeal));
    holder->SetActive(false);
    day.Link(menu.Zelvire);
    // The player's screen gets the holder, the same node that was just hidden, and not the window
    // within it.
    Facet<ZelvireScreen>(day.The<ZelvireScript>()).EasterEggMenu = holder.GetNode();
}

}  // namespace zv
