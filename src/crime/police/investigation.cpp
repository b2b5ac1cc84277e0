// The paragraphs of the day's account in which the police are at school.

#include "crime/bodies/ragdoll_script.h"
#include "crime/hiding/tranq_case_script.h"
#include "crime/police/end_of_day_script.h"
#include "crime/police/police_script.h"
#include "engine/core/text.h"
#include "engine/render/projector.h"
#include "engine/scripting.h"
#include "player/items/glove_script.h"
#include "player/weapons/weapon_manager_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_state.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_errand.h"
#include "school/student/student_fate.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "state/globals/game_globals.h"
#include "state/globals/student_globals.h"
#include "state/tables/json_script.h"

namespace zv {
namespace {

const std::string kNotConvinced = "Zelvire-chan is unable to convince the police that she did not commit murder.";

/// In alphabetical order, as the end of a sentence: "Ada, Bo, and Cy."
std::string JoinNames(std::vector<std::string> names) {
    // Sorts its own copy, since the names are taken by value, and the caller's list keeps its
    // order.
    std::ranges::sort(names);
    // Two names take no comma before the "and": "Ada and Bo."
    if (names.size() == 2) return names[0] + " and " + names[1] + ".";
    std::string joined;
    // Written as i + 1 < size because size() is unsigned and size() - 1 would wrap round on an
    // empty list. The list must still hold a name, as back() is read below; both callers test for
    // that first.
    for (size_t i = 0; i + 1 < names.size(); ++i) joined += names[i] + ", ";
    // With three names the loop leaves "Ada, Bo, " and this adds "and Cy."; with one name it gives
    // just "Ada."
    return joined + (names.size() > 1 ? "and " : "") + names.back() + ".";
}

}  // namespace

// When several scenes were staged the first test that matches decides where the account goes next.
// The last argument of Tell names the phase that follows the paragraph.
bool EndOfDayScript::PoliceArrive() {
    const std::string arrival = "The police arrive at school.";
    if (Police->PoisonScene) return Tell("Siren", "The police and the paramedics arrive at school.", kPoisoning);
    if (Police->DrownScene) return Tell("Siren", arrival, kDrowning);
    if (Police->ElectroScene) return Tell("Siren", arrival, kElectrocution);
    if (Police->MurderSuicideScene) {
        return Tell("Siren",
                    "The police arrive at school, and discover what appears to be the scene of murder-suicide.",
                    kCorpses);
    }
    return Tell("Siren", arrival, Police->SuicideScene ? kFall : kCorpses);
}

// The pointer to member picks which flag of a body is tested, so one method serves several causes
// of death.
bool EndOfDayScript::ExplainDeath(bool RagdollScript::*cause, const std::string& finding) {
    // The body stays listed, so that it is named along with any others.
    for (const Ref<RagdollScript>& body : Police->CorpseList) {
        // Lowers the count but not the list. If this was the only body, Corpses falls from 1 to 0
        // and FindCorpses names nobody; if another remains, 2 falls to 1 and both are named.
        if (body && (*body).*cause) --Police->Corpses;
    }
    return Tell("Corpse", finding + ", and search the school for any other victims.", kCorpses);
}

bool EndOfDayScript::FindCorpses() {
    std::vector<std::string> names;
    for (const Ref<RagdollScript>& body : Police->CorpseList) {
        // A count of zero means that every listed body has been explained already, and the police
        // then find no more.
        if (!body || Police->Corpses == 0) continue;
        // FindSuspect looks here later to learn whether the owner of the fingerprints was herself
        // among the bodies found.
        VictimArray.Add(Facet<StudentIdentity>(body->Student).StudentID);
        names.push_back(Facet<StudentIdentity>(body->Student).Name);
    }
    if (names.empty()) {
        const bool found_one = Police->PoisonScene || Police->SuicideScene;
        return Tell(
            "Search",
            fmt::format("The police are unable to locate any {}corpses on school grounds.", found_one ? "other " : ""),
            kWeapons);
    }
    return Tell("Corpse",
                fmt::format("The police discover the corpse{} of {}", names.size() == 1 ? "" : "s", JoinNames(names)),
                kWeapons);
}

// Reports one stained weapon at a time. A weapon without fingerprints leads back here from
// ReadFingerprints, until no stained one is left or a print points to somebody.
bool EndOfDayScript::FindWeapon() {
    WeaponManager->CheckWeapons();
    const auto found = std::ranges::find_if(
        WeaponManager->Weapons, [](const Ref<WeaponScript>& weapon) { return weapon && weapon->Blood->IsEnabled(); });
    if (found == WeaponManager->Weapons.end()) {
        // An earlier pass has already told of a weapon, so it would be false to say that none was
        // located; the account moves on without a paragraph.
        if (Weapons > 0) return SkipTo(kQuestioning);
        return Tell("Search", "The police are unable to locate any murder weapons.", kQuestioning);
    }
    // Kept for ReadFingerprints and FindSuspect, which read its fingerprint and so may run only
    // after this.
    MurderWeapon = *found;
    // So that the next pass finds the next one.
    MurderWeapon->Blood->SetEnabled(false);
    ++Weapons;

    std::vector<std::string> names;
    // The index into Victims is a student's ID, and the same number finds her name in the JSON
    // table.
    for (int id = 0; id < MurderWeapon->Victims.Size(); ++id) {
        if (MurderWeapon->Victims[id]) names.push_back(JSON->Students[id].Name);
    }
    const std::string name = ToLower(MurderWeapon->Name);
    // A trailing s is taken as a plural: "Scissors" becomes "scissors that are", and "Knife"
    // becomes "a knife that is".
    const std::string noun = MurderWeapon->Name.ends_with('s') ? name + " that are" : "a " + name + " that is";
    return Tell("Weapon",
                fmt::format("The police discover {} stained with {}", noun,
                            names.empty() ? "blood." : "the blood of " + JoinNames(names)),
                kFingerprints);
}

bool EndOfDayScript::ReadFingerprints() {
    const int owner = MurderWeapon->FingerprintID;
    // An ID of 0 means no prints. Going back to the weapons cannot loop forever, since each pass
    // there clears the blood of the weapon it tells of.
    if (owner == 0) return Tell("Search", "The police find no fingerprints on the weapon.", kWeapons);
    // Must be tested before the table is read below, where the ID is taken as a student's.
    if (owner == kHerFingerprints)
        return Tell("Print", "The police find Zelvire-chan's fingerprints on the weapon.", kArrest);
    return Tell("Print", "The police find the fingerprints of " + JSON->Students[owner].Name + " on the weapon.",
                kSuspect);
}

bool EndOfDayScript::FindSuspect() {
    const int id = MurderWeapon->FingerprintID;
    const std::string& name = JSON->Students[id].Name;
    // Empty if nothing is left of her.
    const Ref<StudentScript> suspect = StudentManager->Students[id];

    // A suspect with no script left counts as dead, and the test for null has to come first.
    if (!suspect || !Facet<StudentMethods>(suspect).Alive()) {
        // She was found among the victims and took no part in a murder-suicide, so she is not
        // counted as a dead culprit and GiveVerdict does not blame her.
        if (suspect && VictimArray.Contains(id) && !Facet<StudentErrand>(suspect).MurderSuicide) {
            return Tell(
                "Search",
                name + "'s fingerprints are on the same weapon that killed her. The police cannot solve this mystery.",
                kQuestioning);
        }
        // With no arrests, this count is what makes GiveVerdict speak of a murder-suicide.
        ++DeadPerps;
        return Tell("Corpse", name + " is dead. The police cannot perform an arrest.", kQuestioning);
    }
    StudentGlobals::SetStudentArrested(id, true);
    ++Arrests;
    if (!Facet<StudentFate>(suspect).Tranquil)
        return Tell("Handcuffs", name + " is arrested by the police.", kQuestioning);

    // Remembered so that QuestionHer does not send the police to open the same case again, and the
    // case is marked empty for the same reason.
    ArrestID = id;
    TranqCase->Occupied = false;
    return Tell("Case",
                name +
                    " is found asleep inside of a musical instrument case. The police assume that she hid herself "
                    "inside of the box after committing murder, and arrest her.",
                kQuestioning);
}

bool EndOfDayScript::QuestionHer() {
    // Comes before the questions of blood and arrests, so low sanity leads to her arrest even when
    // somebody else has been arrested.
    if (Facet<ZelvireMethods>(Zelvire).Sanity() <= kLowSanity) {
        const std::string impression =
            Facet<ZelvireMethods>(Zelvire).Bloodiness() != 0
                ? "The police notice that Zelvire-chan is covered in blood and exhibiting extremely unusual behavior."
                : "The police question Zelvire-chan, who exhibits extremely unusual behavior.";
        return Tell(
            "Sanity",
            impression + " The police decide to investigate Zelvire-chan further, and eventually learn of her crimes.",
            kArrest);
    }
    // Where the account goes if she is cleared. A case that holds somebody other than the arrested
    // student is opened first; otherwise the masks come next.
    const int cleared = CaseIsOccupied() && TranqCase->VictimID != ArrestID ? kCaseOpened : kMask;
    // The gloves are tested for null before their blood is read, since the flag and the item are
    // held in different facets.
    const bool stained_gloves = Facet<ZelvireState>(Zelvire).Gloved && Facet<ZelvireHands>(Zelvire).Gloves &&
                                Facet<ZelvireHands>(Zelvire).Gloves->Blood->IsEnabled();
    if (Facet<ZelvireMethods>(Zelvire).Bloodiness() > 0 || stained_gloves) {
        const std::string blood =
            "The police notice that Zelvire-chan's clothing is bloody. They confirm that the blood is not hers. ";
        // Blood on her is excused only if an arrest has been made; the story of a splashed witness
        // needs another culprit.
        if (Arrests == 0) return Tell("Uniform", blood + kNotConvinced, kArrest);
        return Tell("Uniform",
                    blood +
                        "Zelvire-chan is able to convince the police that she was splashed with blood while "
                        "witnessing a murder.",
                    cleared);
    }
    // Reached only when neither she nor her gloves are stained. Unlike blood on her, discarded
    // clothing is not excused by an arrest.
    if (Police->BloodyClothing >= 1) {
        return Tell("Uniform",
                    "The police find bloody clothing that has traces of Zelvire-chan's DNA. " + kNotConvinced, kArrest);
    }
    return Tell("Notes",
                "The police question all students in the school, including Zelvire-chan. The police are unable to link "
                "Zelvire-chan to any crimes.",
                cleared);
}

bool EndOfDayScript::OpenCase() {
    // Takes the ID and empties the case in one step; the ID is still needed for the missing flag
    // and the name.
    const int victim = std::exchange(TranqCase->VictimID, 0);
    TranqCase->Occupied = false;
    StudentGlobals::SetStudentMissing(victim, false);
    return Tell("Case",
                "The police discover " + JSON->Students[victim].Name +
                    " inside of a musical instrument case. However, she is unable to recall how she got inside of the "
                    "case. The police are unable to determine what happened.",
                kMask);
}

bool EndOfDayScript::BanMasks() {
    // Reads and clears the report together, so the ban is told once for each report. Without a
    // report the account goes on to the verdict with no paragraph.
    if (!std::exchange(Police->MaskReported, false)) return SkipTo(kVerdict);
    GameGlobals::MasksBanned = true;
    return Tell(
        "Mask",
        "Witnesses state that the killer was wearing a mask. As a result, the police are unable to identify the "
        "murderer. To prevent this from ever happening again, the Headmaster decides to ban all masks from the "
        "school from this day forward.",
        kVerdict);
}

bool EndOfDayScript::GiveVerdict() {
    const std::string verdict =
        Arrests != 0 ? "The police believe that they have arrested the perpetrator of the crime."
        : DeadPerps != 0
            ? "The police conclude that a murder-suicide took place, but are unable to take any further action."
            : "The police do not have enough evidence to perform an arrest.";
    return Tell("Notes", verdict + " The police investigation ends, and students are free to leave.", kWalkHome);
}

}  // namespace zv
