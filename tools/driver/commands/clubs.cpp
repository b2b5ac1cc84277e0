// The clubs: hers, those that have done with her, the window, the activity and the gaming bonuses.

#include "driver/registry.h"
#include "engine/scene/scene.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_motion.h"
#include "social/clubs/club_manager_script.h"
#include "social/clubs/club_window_script.h"
#include "social/clubs/computer_games_script.h"
#include "state/globals/class_globals.h"
#include "state/globals/club_globals.h"
#include "state/globals/player_globals.h"

namespace zv {
namespace {

// Shows the state of her clubs to driver scripts. One function gathers stored globals and the
// scene's club manager into a JSON object; `print club` prints it, and the `club` condition builds
// it afresh at each check and compares one field. A field added to the object can therefore be
// printed and tested at once. Bonuses are listed by their storage keys, in the order of this
// table.
constexpr const Stored<int>* kBonuses[] = {
    &ClassGlobals::BiologyBonus,    &ClassGlobals::ChemistryBonus,     &ClassGlobals::LanguageBonus,
    &ClassGlobals::PsychologyBonus, &ClassGlobals::PhysicalBonus,      &PlayerGlobals::CharismaBonus,
    &PlayerGlobals::NumbnessBonus,  &PlayerGlobals::SocialBonus,       &PlayerGlobals::StealthBonus,
    &PlayerGlobals::SpeedBonus,     &PlayerGlobals::EnlightenmentBonus};

// The getter is passed in so that one loop serves the quit, kicked and closed lists. It runs from
// 1 to Gaming inclusive, so value 0 is never asked about.
nlohmann::ordered_json ClubsWhere(bool (*stored)(const ClubType&)) {
    nlohmann::ordered_json clubs = nlohmann::ordered_json::array();
    for (int club = 1; club <= static_cast<int>(ClubType::Gaming); ++club) {
        if (stored(static_cast<ClubType>(club))) clubs.push_back(EnumName(static_cast<ClubType>(club)));
    }
    return clubs;
}

// Empty while the window is hidden. The activity flag wins over the quitting one, and "join" is
// what is left when neither is set.
std::string WindowMode(const ClubWindowScript& window) {
    if (!window.Window->IsActive()) return "";
    return window.Activity ? "activity" : window.Quitting ? "quit" : "join";
}

nlohmann::ordered_json Clubs(Driver& driver) {
    driver.EnsureStarted();
    const Ref<ClubManagerScript> manager = driver.GetScene().FindFirst<ClubManagerScript>(Search::All);
    if (!manager) throw Error("there are no clubs in this scene");
    const ComputerGamesScript& games = *manager->ComputerGames;
    int computers = 0;
    // An empty reference counts as 0, as does a disabled prompt.
    for (const Ref<PromptScript>& prompt : games.ComputerGames) computers += prompt && prompt->IsEnabled();
    nlohmann::ordered_json bonuses = nlohmann::ordered_json::array();
    for (const Stored<int>* bonus : kBonuses) {
        // A bonus of zero is left out, so no bonuses at all gives an empty list.
        if (bonus->Get() != 0) bonuses.push_back(std::string(bonus->Key()));
    }
    return nlohmann::ordered_json{
        {"club", EnumName(ClubGlobals::Club.Get())},
        {"quit", ClubsWhere(&ClubGlobals::GetQuitClub)},
        {"kicked", ClubsWhere(&ClubGlobals::GetClubKicked)},
        {"closed", ClubsWhere(&ClubGlobals::GetClubClosed)},
        {"window", WindowMode(*manager->ClubWindow)},
        {"activity", EnumName(manager->Club)},
        {"phase", manager->Phase},
        {"sparring", manager->ClubPhase},
        {"run_speed", ToJson(Facet<ZelvireMotion>(manager->Zelvire).RunSpeed)},
        {"computers", computers},
        {"gaming", games.Gaming},
        {"bonuses", bonuses},
    };
}

const Keyword<Printout> kClub("club", [](Words&) -> Printout { return Clubs; });

/// `club FIELD VALUE`: a field of the printout reads VALUE, as a word or a number.
const Keyword<Condition> kClubField("club", [](Words& words) -> Condition {
    const std::string field = words.Text();
    return [field, wanted = words.Text()](Driver& driver) {
        const nlohmann::ordered_json clubs = Clubs(driver);
        if (!clubs.contains(field)) throw ScriptError("the clubs have no \"{}\"", field);
        const nlohmann::ordered_json& value = clubs[field];
        // Strings are compared bare, because dump() would put quotes round them. Anything else
        // must match its compact JSON text: true is `true`, an empty list is `[]`, and a run speed
        // of 4 is `4.0`, since it is held as a double.
        return value.is_string() ? value.get<std::string>() == wanted : value.dump() == wanted;
    };
});

}  // namespace
}  // namespace zv
