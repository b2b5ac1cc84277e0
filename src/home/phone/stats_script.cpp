/*
 * Shows her grades, traits and club on the phone's stats page. The rows are filled by UpdateStats
 * and don't follow the globals by themselves, so the pause screen calls it whenever it opens the
 * page, and Update calls it after changing the grades. Start may swap in the player's own
 * portrait.
 */
#include "home/phone/stats_script.h"

#include "engine/render/texture.h"
#include "engine/scripting.h"
#include "engine/storage/assets.h"
#include "engine/ui/widgets.h"
#include "home/phone/pause_screen_script.h"
#include "state/globals/class_globals.h"
#include "state/globals/club_globals.h"
#include "state/globals/player_globals.h"

namespace zv {
namespace {

/// In the order of ClubType.
constexpr const char* kClubLabels[] = {"None",         "Cooking",     "Drama",   "Occult", "Art",       "Light Music",
                                       "Martial Arts", "Photography", "Science", "Sports", "Gardening", "Gaming"};

void ShowGrade(const StatsScript::StatRow& row, int grade, int bonus) {
    for (int bar = 0; bar < row.Bars.Size(); ++bar) {
        // With grade 2 and a bonus, bars 0 and 1 are solid, bar 2 is red and the rest are half
        // clear. Without a bonus bar 2 is half clear as well, and a grade equal to the number of
        // bars leaves none to turn red.
        row.Bars[bar]->Tint = bar == grade && bonus > 0 ? kRed : kWhite.WithAlpha(bar < grade ? 1 : 0.5f);
    }
    row.Rank->Text = fmt::format("Rank: {}", grade);
}

}  // namespace

void StatsScript::UpdateStats() {
    // The row numbers are fixed here, so Rows needs at least eight entries, in this order.
    ShowGrade(Rows[0], ClassGlobals::BiologyGrade, ClassGlobals::BiologyBonus);
    ShowGrade(Rows[1], ClassGlobals::ChemistryGrade, ClassGlobals::ChemistryBonus);
    ShowGrade(Rows[2], ClassGlobals::LanguageGrade, ClassGlobals::LanguageBonus);
    ShowGrade(Rows[3], ClassGlobals::PhysicalGrade, ClassGlobals::PhysicalBonus);
    ShowGrade(Rows[4], ClassGlobals::PsychologyGrade, ClassGlobals::PsychologyBonus);
    ShowGrade(Rows[5], PlayerGlobals::Charisma, PlayerGlobals::CharismaBonus);
    ShowGrade(Rows[6], PlayerGlobals::Numbness, PlayerGlobals::NumbnessBonus);
    ShowGrade(Rows[7], PlayerGlobals::Enlightenment, PlayerGlobals::EnlightenmentBonus);

    const auto club = static_cast<size_t>(ClubGlobals::Club.Get());
    // The cast to an unsigned type turns a negative value into a huge one, so this single test
    // covers both ends of the table. A club outside it shows no name.
    ClubLabel->Text = fmt::format("Club: {}", club < std::size(kClubLabels) ? kClubLabels[club] : "");
}

void StatsScript::Start() {
    if (Assets::Read("CustomPortraits.txt") != "1") return;
    // If the picture can't be loaded, the portrait that is already there stays.
    if (const TexturePtr own = Texture::Load("CustomPortrait.png")) Portrait->Texture = own;
}

void StatsScript::Update() {
    // Backslash overwrites the stored grades with a fixed set, not just what the page shows; the
    // bonuses are left as they are.
    if (Input::Pressed(Key::Backslash)) {
        ClassGlobals::BiologyGrade = 1;
        ClassGlobals::ChemistryGrade = 5;
        ClassGlobals::LanguageGrade = 2;
        ClassGlobals::PhysicalGrade = 4;
        ClassGlobals::PsychologyGrade = 3;
        PlayerGlobals::Charisma = 4;
        PlayerGlobals::Numbness = 2;
        PlayerGlobals::Enlightenment = 5;
        UpdateStats();
    }
    if (Input::Pressed(Button::B)) PauseScreen->ReturnFrom(GetNode());
}

}  // namespace zv
