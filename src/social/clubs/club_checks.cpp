// Whether a club still stands, and whether it will have her.

#include "crime/hiding/tranq_case_script.h"
#include "engine/scripting.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_witness.h"
#include "social/clubs/club_manager_script.h"
#include "state/globals/club_globals.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace {

// A student at -99 still counts; one at -100 doesn't.
constexpr int kLowestStandingReputation = -99;

// Kidnapping is left out on purpose of the sharing: `Counts` adds it for members, while
// `CheckClub` reports a kidnapped leader as missing and not as dead.
bool IsGone(int id) {
    return StudentGlobals::GetStudentDead(id) || StudentGlobals::GetStudentDying(id) ||
           StudentGlobals::GetStudentArrested(id);
}

bool Counts(int id) {
    return !IsGone(id) && !StudentGlobals::GetStudentKidnapped(id) &&
           StudentGlobals::GetStudentReputation(id) >= kLowestStandingReputation;
}

}  // namespace

// Both checks call this before their loops, which read `ClubIDs` and not the club's own list.
int ClubManagerScript::ChooseList(ClubType check) {
    switch (check) {
        case ClubType::Occult:
            ClubIDs = Club3IDs;
            return kOccultLeader;
        case ClubType::MartialArts:
            ClubIDs = Club6IDs;
            return kMartialArtsLeader;
        default:
            // A club of no list has no members to ask, whichever was asked before.
            ClubIDs = {};
            // With 0 for the leader, the callers skip the questions about one and never look up
            // student 0.
            return 0;
    }
}

void ClubManagerScript::CheckGrudge(ClubType check) {
    LeaderGrudge = ClubGrudge = false;
    const int leader = ChooseList(check);
    const auto holds_grudge = [&](int id) {
        const Ref<StudentScript>& student = StudentManager->Students[id];
        return student && Facet<StudentWitness>(student).Grudge;
    };
    for (ID = 1; ID < ClubIDs.Size(); ++ID) {
        // One grudge is enough. A leader whose id is also in the list sets both flags.
        if (holds_grudge(ClubIDs[ID])) ClubGrudge = true;
    }
    if (leader != 0) LeaderGrudge = holds_grudge(leader);
}

void ClubManagerScript::CheckClub(ClubType check) {
    const int leader = ChooseList(check);
    ClubMembers = 0;
    for (ID = 1; ID < ClubIDs.Size(); ++ID) {
        if (Counts(ClubIDs[ID])) ++ClubMembers;
    }
    // She counts as a member of her own club, so four standing students and she make five.
    if (ClubGlobals::Club == check) ++ClubMembers;
    if (leader == 0) return;
    // An arrested leader, or one below -99, counts as dead here too.
    LeaderDead = IsGone(leader) || StudentGlobals::GetStudentReputation(leader) < kLowestStandingReputation;
    // A leader lying in the case is missing even if neither stored flag says so. `VictimID`
    // matters only while the case is occupied.
    LeaderMissing = StudentGlobals::GetStudentMissing(leader) || StudentGlobals::GetStudentKidnapped(leader) ||
                    (TranqCase->Occupied && TranqCase->VictimID == leader);
}

}  // namespace zv
