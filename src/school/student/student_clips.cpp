/*
 * Builds the clip names of one student from a table and a few naming patterns. Nearly all of them
 * pass through one helper that puts "f02_" before a girl's clip and nothing before a boy's. The
 * plain string fields are filled from the table, then the arrays, in which the position of a name
 * carries meaning. OriginalWalkAnim, CurrentAnim and RandomAnim are not set here and come back
 * empty.
 */
#include "school/student/student_clips.h"

#include <fmt/core.h>

namespace zv {
namespace {

// Pairs a field with its clip's name, without the prefix for the sex. Two fields may share a clip,
// as ClubAnim and BookReadAnim do. A new field of StudentClips stays empty until it gets a row
// here or a line in For.
constexpr std::pair<std::string StudentClips::*, const char*> kUsualClips[] = {
    {&StudentClips::IdleAnim, "idle_00"},
    {&StudentClips::WalkAnim, "walk_00"},
    {&StudentClips::SprintAnim, "sprint_00"},
    {&StudentClips::RunAnim, "run_00"},
    {&StudentClips::PhoneAnim, "phoneWalk_00"},
    {&StudentClips::WalkBackAnim, "walkBack_00"},
    {&StudentClips::ParanoidAnim, "paranoidIdle_00"},
    {&StudentClips::LeanAnim, "lean_00"},
    {&StudentClips::ScaredAnim, "scared_00"},
    {&StudentClips::BrokenAnim, "brokenIdle_00"},
    {&StudentClips::BrokenWalkAnim, "brokenWalk_00"},
    {&StudentClips::BrokenSitAnim, "brokenSit_00"},
    {&StudentClips::SitAnim, "takeNotes_00"},
    {&StudentClips::DeskTextAnim, "deskText_00"},
    {&StudentClips::GameAnim, "gaming_00"},
    {&StudentClips::EatAnim, "eat_00"},
    {&StudentClips::EmeticAnim, "emetic_00"},
    {&StudentClips::BookSitAnim, "bookSit_00"},
    {&StudentClips::BookReadAnim, "bookRead_00"},
    {&StudentClips::SadSitAnim, "sadSit_00"},
    {&StudentClips::RelaxAnim, "relax_00"},
    {&StudentClips::StalkAnim, "stalk_00"},
    {&StudentClips::CuddleAnim, "cuddle_00"},
    {&StudentClips::WaitAnim, "wait_00"},
    {&StudentClips::PatrolAnim, "thinking_00"},
    {&StudentClips::SearchPatrolAnim, "search_00"},
    {&StudentClips::DiscoverPhoneAnim, "discoverPhone_00"},
    {&StudentClips::ClubAnim, "bookRead_00"},
    {&StudentClips::ActivityAnim, "idleShort_00"},
    {&StudentClips::ChangeAnim, "changing_00"},
    {&StudentClips::SplashedAnim, "splashed_00"},
    {&StudentClips::BurningAnim, "burning_00"},
    {&StudentClips::RadioAnim, "radio_00"},
    {&StudentClips::VomitAnim, "vomit_00"},
    {&StudentClips::WashFaceAnim, "washFace_00"},
    {&StudentClips::Nod1Anim, "nod_01"},
    {&StudentClips::Nod2Anim, "nod_02"},
    {&StudentClips::GossipAnim, "gossip_00"},
    {&StudentClips::LookDownAnim, "lookdown_00"},
    {&StudentClips::GrudgeAnim, "grudge_00"},
    {&StudentClips::CowardAnim, "coward_00"},
    {&StudentClips::EvilAnim, "evil_00"},
    {&StudentClips::EvilWitnessAnim, "evilWitness_00"},
    {&StudentClips::ReadyToFightAnim, "readyToFight_00"},
    {&StudentClips::SocialReportAnim, "socialReport_00"},
    {&StudentClips::SocialFearAnim, "socialFear_00"},
    {&StudentClips::SocialTerrorAnim, "socialTerror_00"},
    {&StudentClips::InspectAnim, "inspect_00"},
    {&StudentClips::CallAnim, "call_00"},
    {&StudentClips::GuardAnim, "guard_00"},
    {&StudentClips::StruggleAnim, "struggleB_00"},
    {&StudentClips::StruggleWonAnim, "struggleWinB_00"},
    {&StudentClips::StruggleLostAnim, "struggleLoseB_00"},
    {&StudentClips::DefendAnim, "defend_00"},
    {&StudentClips::DeathAnim, "death_00"},
    {&StudentClips::SwingDeathAnim, "swingDeath_00"},
    {&StudentClips::BuzzSawDeathAnim, "buzzSawDeath_00"},
    {&StudentClips::CyborgDeathAnim, "cyborgDeath_00"},
    {&StudentClips::PushedAnim, "roofPushB_00"},
    {&StudentClips::DrownAnim, "fountainDrownB_00"},
    {&StudentClips::ShyAnim, "shy_00"},
    {&StudentClips::WetAnim, "wet_00"},
    {&StudentClips::SocialSitAnim, "socialSit_00"},
    {&StudentClips::BentoAnim, "bento_00"},
    {&StudentClips::CarryAnim, "carryShoulder_00"},
    {&StudentClips::FistAnim, "fist_00"},
    {&StudentClips::AngryFaceAnim, "angryFace_00"},
    {&StudentClips::SadFaceAnim, "sadFace_00"},
};

// The phases run from 0 to 5, so taskLine0 to taskLine5 sit at the index that equals their phase.
constexpr int kTaskPhases = 6;

}  // namespace

StudentClips StudentClips::For(bool male) {
    // For "walk_00" this gives "f02_walk_00" for a girl and "walk_00" for a boy.
    const auto own = [prefix = male ? "" : "f02_"](std::string_view name) { return fmt::format("{}{}", prefix, name); };
    // Entry 0 is an empty filler, so that pose phases 1 to 3 index the array directly. For a girl
    // and "social" the stem is "f02_socialCameraPose_0", and entry 2 becomes
    // "f02_socialCameraPose_02".
    const auto poses = [&](std::string_view manner) {
        const std::string stem = own(fmt::format("{}CameraPose_0", manner));
        return Array<std::string>{"", stem + "1", stem + "2", stem + "3"};
    };

    StudentClips clips;
    // Each table row holds a pointer to member, and `clips.*field` turns it into the matching
    // string of this object.
    for (const auto& [field, name] : kUsualClips) clips.*field = own(name);
    // This name and the next carry the "f02_" prefix for either sex, because they bypass the
    // helper.
    clips.TeachAnim = "f02_teach_00";
    clips.CounterAnim = "f02_counterB_00";
    // The empty first entry keeps cleaning roles equal to indices: role 3 finds cleanFloor_00.
    // Role 0, the default of CleaningRole, finds an empty name.
    clips.CleanAnims = {"",
                        own("cleanWindow_00"),
                        own("cleanDesk_00"),
                        own("cleanFloor_00"),
                        own("cleanToilet_00"),
                        own("cleanErasers_00")};
    // The array starts empty and keeps this order, so entry 0 is chatExplain_00 and entry 5 is
    // chatThink_00, each with the prefix for the sex.
    for (const char* gesture : {"Explain", "Listen", "Laugh", "Point", "Shrug", "Think"}) {
        clips.AnimationNames.Add(own(fmt::format("chat{}_00", gesture)));
    }
    for (int phase = 0; phase < kTaskPhases; ++phase) clips.TaskAnims.Add(own(fmt::format("taskLine{}", phase)));
    // Assignment runs from right to left, so both fields end up with the social poses.
    clips.CameraAnims = clips.SocialAnims = poses("social");
    clips.CowardAnims = poses("coward");
    clips.EvilAnims = poses("evil");
    clips.HeroAnims = poses("hero");
    return clips;
}

}  // namespace zv
