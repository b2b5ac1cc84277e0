// From the names in a schedule to spots and actions.

#include "engine/scripting.h"
#include "school/manager/student_manager_script.h"
#include "school/student/special_students.h"
#include "school/student/student_script.h"
#include "state/globals/club_globals.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace {

using enum StudentActionType;

// The comparison is strict: a reputation of -33 leaves the schedule alone, -34 does not.
constexpr int kShamefulReputation = -33;

struct NamedAction {
    std::string_view Name;
    StudentActionType Action;
};

/// These hold even on a search patrol.
constexpr NamedAction kFirstActions[] = {
    {"Stand", AtLocker},     {"Socialize", Socializing}, {"Game", Gaming},       {"Slave", Slave},
    {"Relax", Relax},        {"Sit", SitAndTakeNotes},   {"Stalk", Stalk},       {"SocialSit", SitAndSocialize},
    {"Eat", SitAndEatBento}, {"Shoes", ChangeShoes},     {"Grade", GradePapers}, {"Patrol", Patrol},
};
// Looked up only after the search patrol test in ActionOf, so a patrol destination outranks these.
constexpr NamedAction kOtherActions[] = {
    {"Read", Read},      {"Text", Texting}, {"Mourn", Mourn}, {"Cuddle", Cuddle},
    {"Teach", Teaching}, {"Wait", Wait},    {"Clean", Clean},
};

std::optional<StudentActionType> Named(std::span<const NamedAction> actions, std::string_view name) {
    const auto found = std::ranges::find(actions, name, &NamedAction::Name);
    return found != actions.end() ? std::optional(found->Action) : std::nullopt;
}

// Clubs without a branch here give no action, and GetDestinations then keeps the one already in
// Actions.
std::optional<StudentActionType> ClubActionOf(const StudentScript& student) {
    if (student.Club == ClubType::Occult) return student.StudentID == kOccultLeaderID ? ClubAction : Read;
    if (student.Club == ClubType::MartialArts) return ClubAction;
    if (student.Club == ClubType::None) return Socializing;
    return std::nullopt;
}

// The order of the tests decides mixed blocks: "Sit" at "Search Patrol" gives SitAndTakeNotes,
// while "Read" at "Search Patrol" gives SearchPatrol.
std::optional<StudentActionType> ActionOf(const StudentScript& student, const ScheduleBlock& block) {
    if (const auto action = Named(kFirstActions, block.Action)) return action;
    if (block.Destination == "Search Patrol") return SearchPatrol;
    return block.Action == "Club" ? ClubActionOf(student) : Named(kOtherActions, block.Action);
}

// The first child is where a route begins. A missing or childless route yields null, which
// GetDestinations takes as a reason to keep the old destination.
Ref<Node> StartOf(const Ref<Node>& route) {
    return route && route->ChildCount() > 0 ? &route->Child(0) : nullptr;
}

/// Empty for a name that means nothing.
Ref<Node> SpotOf(const StudentScript& student, std::string_view name) {
    const StudentManagerScript& manager = *student.StudentManager;
    const int id = student.StudentID;
    if (name == "Locker") return student.MyLocker;
    if (name == "Seat") return student.Seat;
    if (name == "Hangout") return manager.Hangouts->List[id];
    if (name == "LunchSpot") return manager.LunchSpots->List[id];
    if (name == "Podium") return manager.Podiums->List[student.Class];
    // A student outside the clubs is sent to the hangout, which goes with the Socializing that
    // ClubActionOf gives for ClubType::None.
    if (name == "Club") return (student.Club > ClubType::None ? manager.Clubs : manager.Hangouts)->List[id];
    if (name == "Patrol") return StartOf(manager.Patrols->List[id]);
    if (name == "Search Patrol") return StartOf(manager.SearchPatrols->List[id]);
    if (name == "Clean") return StartOf(student.CleaningSpot);
    if (name == "Stalk") return student.Male ? manager.MaleStalkSpot : manager.FemaleStalkSpot;
    if (name == "Cuddle") return student.Male ? manager.MaleCoupleSpot : manager.FemaleCoupleSpot;
    if (name == "Mourn") return manager.MournSpot;
    if (name == "Slave") return manager.SlaveSpot;
    if (name == "Exit") return manager.Hangouts->List[0];
    return nullptr;
}

// Blocks that the student's Destinations lack are skipped. Unlike the loop in GetDestinations,
// this stores the spot even when it is null.
void Override(StudentScript& student, std::initializer_list<int> blocks, const Ref<Node>& spot,
              StudentActionType action) {
    for (const int block : blocks) {
        if (!student.Destinations.HasIndex(block)) continue;
        student.Destinations[block] = spot;
        student.Actions[block] = action;
    }
}

}  // namespace

// Changes only the names, and ignores a block out of range. Destinations and Actions follow when
// GetDestinations runs, so make all the changes first and then call it once.
void StudentScript::Reschedule(int block, std::string_view destination, std::string_view action) {
    if (!ScheduleBlocks.HasIndex(block)) return;
    ScheduleBlocks[block].Destination = destination;
    ScheduleBlocks[block].Action = action;
}

void StudentScript::GetDestinations() {
    // Has to come before the loops below, since SpotOf hands out MyLocker for "Locker".
    if (!Teacher) MyLocker = StudentManager->LockerPositions[StudentID];
    // The condition reads the student's own Slave flag, not the action of the same name, so for
    // everybody else the loop ends before its first pass.
    for (int block = 0; Slave && block < ScheduleBlocks.Size(); ++block) Reschedule(block, "Slave", "Slave");

    for (int block = 1; block < ScheduleBlocks.Size(); ++block) {
        if (const Ref<Node> spot = SpotOf(*this, ScheduleBlocks[block].Destination)) Destinations[block] = spot;
        // A name without a match leaves the earlier value in place. A block of "Seat" and "Sit"
        // sets both entries, while "Hangout" used as an action sets the spot and keeps the old
        // action.
        Actions[block] = ActionOf(*this, ScheduleBlocks[block]).value_or(Actions[block]);
    }

    // These special cases come after the loop, which would otherwise overwrite them with the
    // ordinary schedule.
    if (StudentID == kVivedaID && StudentGlobals::GetStudentReputation(kVivedaID) < kShamefulReputation) {
        Override(*this, {kMorningBlock, kLunchBlock}, StudentManager->ShameSpot, Shamed);
    } else if (StudentID == kOccultLeaderID && ClubGlobals::GetClubClosed(ClubType::Occult) && AreBothFriendsDead()) {
        Override(*this, {kMorningBlock}, StudentManager->Hangouts->List[StudentID], Socializing);
    } else if (StudentID == kSmokerID && StudentGlobals::GetStudentBroken(kSmokerID)) {
        Override(*this, {kMorningBlock, kLunchBlock}, StudentManager->BrokenSpot, Shamed);
    }
}

}  // namespace zv
