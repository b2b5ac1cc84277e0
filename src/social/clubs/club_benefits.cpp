// What each club grants its member, switched on at the day's start and on joining, off on quitting.

#include "crime/cleaning/blood_cleaner_script.h"
#include "crime/hiding/container_script.h"
#include "engine/scripting.h"
#include "player/items/glove_script.h"
#include "player/items/inventory_script.h"
#include "player/items/mask_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_school.h"
#include "school/doors/door_script.h"
#include "school/manager/student_manager_script.h"
#include "social/clubs/club_manager_script.h"
#include "social/clubs/computer_games_script.h"
#include "social/events/refrigerator_script.h"
#include "state/globals/club_globals.h"

namespace zv {
namespace {

constexpr float kOccultNumbness = 0.5f;
constexpr float kSportsSpeed = 1;

void Offer(Behaviour& thing, PromptScript& prompt) {
    thing.SetEnabled(true);
    prompt.SetEnabled(true);
}

void Withhold(Behaviour& thing, PromptScript& prompt) {
    thing.SetEnabled(false);
    prompt.Withdraw();
}

/// A club's tool in her hands may alarm nobody now, or alarm again.
void RecheckWeapon(ClubManagerScript& clubs, bool leaving) {
    const ZelvireMethods& her = Facet<ZelvireMethods>(clubs.Zelvire);
    if (!her.Armed()) return;
    // The club is cleared before the weapon is checked, because benefits are switched off while
    // the global still names the club she is leaving.
    if (leaving) ClubGlobals::Club = ClubType::None;
    her.EquippedWeapon()->SuspicionCheck();
}

void Cook(ClubManagerScript& clubs, bool on) {
    on ? Offer(*clubs.Refrigerator, *clubs.Refrigerator->Prompt)
       : Withhold(*clubs.Refrigerator, *clubs.Refrigerator->Prompt);
}

void Act(ClubManagerScript& clubs, bool on) {
    for (const Ref<MaskScript>& mask : clubs.Masks) {
        // `Masks` is filled from index 1, so the loop has to pass over empty entries.
        if (!mask) continue;
        on ? Offer(*mask, *mask->Prompt) : Withhold(*mask, *mask->Prompt);
    }
    on ? Offer(*clubs.Gloves, *clubs.Gloves->Prompt) : Withhold(*clubs.Gloves, *clubs.Gloves->Prompt);
}

void Summon(ClubManagerScript& clubs, bool on) {
    // Perception is updated next, and by then she must no longer count as a member.
    if (!on) ClubGlobals::Club = ClubType::None;
    clubs.StudentManager->UpdatePerception();
    // The change is relative: joining takes 0.5 off and quitting puts 0.5 back. Each switch on
    // needs one switch off to match, since two in a row would take off 1.0.
    Facet<ZelvireMotion>(clubs.Zelvire).Numbness += on ? -kOccultNumbness : kOccultNumbness;
}

// The booths are worked out afresh in both directions, so the flag isn't needed. Two clubs in the
// table share this function.
void Change(ClubManagerScript& clubs, bool) {
    clubs.StudentManager->UpdateBooths();
}

void Play(ClubManagerScript& clubs, bool on) {
    on ? Offer(*clubs.Container, *clubs.Container->Prompt) : Withhold(*clubs.Container, *clubs.Container->Prompt);
}

// Fills the place of a club without a benefit, so that `SwitchBenefit` can call any entry without
// testing for null.
void Nothing(ClubManagerScript&, bool) {}

void Clean(ClubManagerScript& clubs, bool on) {
    if (on) return clubs.BloodCleaner->Prompt->SetEnabled(true);
    Withhold(*clubs.BloodCleaner, *clubs.BloodCleaner->Prompt);
}

void Run(ClubManagerScript& clubs, bool on) {
    // Relative like the numbness above, so switching on and off must stay paired.
    Facet<ZelvireMotion>(clubs.Zelvire).RunSpeed += on ? kSportsSpeed : -kSportsSpeed;
    RecheckWeapon(clubs, !on);
}

void Garden(ClubManagerScript& clubs, bool on) {
    // Joining unlocks the shed. Quitting locks it again only if she doesn't hold the shed key,
    // which opens it for her regardless of the club.
    if (on || !Facet<ZelvireSchool>(clubs.Zelvire).Inventory->ShedKey) clubs.ShedDoor->SetLocked(!on);
    RecheckWeapon(clubs, !on);
}

void Game(ClubManagerScript& clubs, bool on) {
    if (on) return clubs.ComputerGames->EnableGames();
    // Quitting takes back any bonus already earned, and not just the use of the computers.
    clubs.ComputerGames->DeactivateAllBenefits();
    clubs.ComputerGames->DisableGames();
}

/// By `ClubType`, from Cooking.
constexpr void (*kBenefits[])(ClubManagerScript&, bool) = {Cook,    Act,   Summon, Change, Play, Change,
                                                           Nothing, Clean, Run,    Garden, Game};

// The club comes from `ClubGlobals::Club` and not from the caller, so that value must be set
// before switching on and cleared only after switching off.
void SwitchBenefit(ClubManagerScript& clubs, bool on) {
    const int club = static_cast<int>(ClubGlobals::Club.Get());
    // The table has eleven entries for values 1 to 11, and anything else, such as no club, does
    // nothing. Club 3, for example, calls entry 2, `Summon`.
    if (club < 1 || club > std::ssize(kBenefits)) return;
    kBenefits[club - 1](clubs, on);
}

}  // namespace

void ClubManagerScript::ActivateClubBenefit() {
    SwitchBenefit(*this, true);
}

// The club is looked up before its function is called, so a function that clears
// `ClubGlobals::Club` on the way out doesn't disturb the lookup.
void ClubManagerScript::DeactivateClubBenefit() {
    SwitchBenefit(*this, false);
}

}  // namespace zv
