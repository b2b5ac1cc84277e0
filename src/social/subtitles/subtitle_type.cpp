/*
 * Turns the name of a kind of line, as the headings of the subtitle files spell it, into its
 * SubtitleType. A name's position in the table is cast straight to the enum, so the names must
 * stand in the enum's order, and the enum must count up from 0 without gaps. A kind that is added,
 * removed or moved there needs the same change at the same place here. The assert compares the
 * counts only: it catches a forgotten name, but two swapped names would pass and file their lines
 * under each other's kind.
 */
#include "social/subtitles/subtitle_type.h"

#include <iterator>

namespace zv {
namespace {

// clang-format off
constexpr std::string_view kNames[] = {
    "AcceptFood", "AccidentApology", "BloodApology", "BloodReaction", "BloodAndInsanityReaction", "ClassApology",
    "ClubAccept", "ClubActivity", "ClubConfirm", "ClubDeny", "ClubEarly", "ClubExclusive", "ClubFarewell",
    "ClubGreeting", "ClubGrudge", "ClubJoin", "ClubKick", "ClubLate", "ClubMartialArtsDaro", "ClubNo",
    "ClubOccultDaro", "ClubQuit", "ClubRefuse", "ClubRejoin", "ClubUnwelcome", "ClubYes", "CorpseReaction",
    "CowardGrudge", "CowardMurderReaction", "DrownReaction", "Dying", "EavesdropReaction", "EventApology",
    "EvilCorpseReaction", "EvilGrudge", "EvilMurderReaction", "Forgiving", "ForgivingAccident", "ForgivingInsanity",
    "Greeting", "GrudgeRefusal", "GrudgeWarning", "HeroMurderReaction", "Impatience", "DaroNotice",
    "InsanityApology", "InsanityReaction", "InterruptionReaction", "SnoopingApology", "SnoopingReaction",
    "LightSwitchReaction", "LonerCorpseReaction", "LonerMurderReaction", "LostPhone", "LovestruckDeathReaction",
    "LovestruckCorpseReport", "MurderReaction", "NoteReaction", "PetCorpseReaction", "PetCorpseReport",
    "PetMurderReaction", "PetMurderReport", "LovestruckMurderReport", "PickpocketReaction", "PlayerCompliment",
    "PlayerDistract", "PlayerFarewell", "PlayerFollow", "PlayerGossip", "PlayerLeave", "PlayerLove", "PrankReaction",
    "RejectFood", "RepeatReaction", "RivalLostPhone", "RivalLove", "RivalPickpocketReaction", "RivalSplashReaction",
    "RavozaBloodReaction", "RavozaCorpseReaction", "RavozaInsanityReaction", "RavozaSnoopingReaction",
    "RavozaMurderReaction", "RavozaStalkingReaction", "RavozaWeaponReaction", "SocialDeathReaction", "SocialFear",
    "SocialReport", "SocialTerror", "SplashReaction", "SuitorLove", "SuspiciousApology", "SuspiciousReaction",
    "StopFollowApology", "StudentDistract", "StudentDistractRefuse", "StudentFarewell", "StudentFollow",
    "StudentGossip", "StudentHighCompliment", "StudentLeave", "StudentLowCompliment", "StudentMidCompliment",
    "StudentMurderReport", "StudentStay", "Task6Line", "Task7Line", "Task13Line", "Task14Line", "Task15Line",
    "Task32Line", "Task33Line", "Task34Line", "TeacherAttackReaction", "TeacherBloodHostile", "TeacherBloodReaction",
    "TeacherCorpseInspection", "TeacherCorpseReaction", "TeacherInsanityHostile", "TeacherInsanityReaction",
    "TeacherLateReaction", "TeacherSnoopingReaction", "TeacherMurderReaction", "TeacherPoliceReport",
    "TeacherPrankReaction", "TeacherReportReaction", "TeacherTheftReaction", "TeacherTrespassingReaction",
    "TeacherWeaponHostile", "TeacherWeaponReaction", "WeaponApology", "WeaponReaction", "WeaponAndBloodApology",
    "WeaponAndBloodReaction", "WeaponAndInsanityReaction", "WeaponAndBloodAndInsanityReaction", "WetBloodReaction",
    "ZelvireWhimper",
};
// clang-format on
static_assert(std::size(kNames) == kSubtitleTypeCount);

}  // namespace

// The match is exact, including case: "BloodApology" is found at position 2, while "bloodapology"
// gives nullopt. ReadHeading turns that nullopt into an error, which ends the reading of the file
// at that heading. The search goes through the table from the start, which is enough for a lookup
// made once per heading while the files load.
std::optional<SubtitleType> SubtitleTypeNamed(std::string_view name) {
    for (int value = 0; value < kSubtitleTypeCount; ++value) {
        if (kNames[value] == name) return static_cast<SubtitleType>(value);
    }
    return std::nullopt;
}

}  // namespace zv
