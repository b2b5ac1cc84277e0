// What can and can't be said to a student.

#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/items/inventory_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_state.h"
#include "school/love/love_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_day.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "school/student/student_talk.h"
#include "school/student/student_witness.h"
#include "school/time/clock_script.h"
#include "school/time/reputation_script.h"
#include "social/subtitles/task_givers.h"
#include "social/talk/dialogue_wheel_script.h"
#include "social/tasks/task_rules.h"
#include "state/globals/club_globals.h"
#include "state/globals/player_globals.h"
#include "state/globals/task_globals.h"

namespace zv {
namespace {

// The alpha is also the state: `IsOpen` takes exactly 0 as open, so this must not be 0.
constexpr float kCoveredAlpha = 0.75f;
constexpr float kTooDislikedToGossip = -33.33333f;

// True if the task segment may stay open. The tests run from the strictest down: outdoors nothing
// is offered, friends have a rule of their own, the smoker has extra conditions, and then the
// general rule for givers applies.
bool CanAskAboutTask(const DialogueWheelScript& wheel, const StudentScript& student, bool unsettling) {
    const int id = Facet<StudentIdentity>(student).StudentID;
    if (!Facet<StudentDay>(student).Indoors) return false;
    // With a friend, only two ids still have something to ask. A male one passes at once, while
    // the other needs some suitor progress first.
    if (PlayerGlobals::GetStudentFriend(id)) {
        return !unsettling && (id == kVivedaID || id == kSuitorID) &&
               (Facet<StudentIdentity>(student).Male || wheel.LoveManager->SuitorProgress != 0);
    }
    // The smoker can be asked only at lunch and within 1 unit of the destination. If the task is
    // accepted and she has the cigarettes, the answer is yes at once, whatever her blood, sanity
    // or the task's phase; otherwise the general rule below decides.
    if (id == kSmokerID) {
        if (wheel.Clock->Period != SchoolPeriod::Lunch || Facet<StudentDay>(student).DistanceToDestination > 1)
            return false;
        if (TaskGlobals::GetTaskStatus(id) == kTaskAccepted && Facet<ZelvireSchool>(wheel.Zelvire).Inventory->Cigs)
            return true;
    }
    // Phases 1 to 4 close the segment, so a phase of 0 or 5 leaves it open.
    const bool under_way = Facet<StudentTalk>(student).TaskPhase >= 1 && Facet<StudentTalk>(student).TaskPhase <= 4;
    const TaskGiver* giver = FindTaskGiver(id);
    return !unsettling && !under_way && giver && giver->AskedInWheel;
}

void CoverMainRing(const DialogueWheelScript& wheel, const StudentScript& student) {
    // Any blood at all counts, however little.
    const bool unsettling = Facet<ZelvireMethods>(wheel.Zelvire).Bloodiness() > 0 ||
                            Facet<ZelvireMethods>(wheel.Zelvire).Sanity() < kLowSanity;
    // The sum must exceed the limit: a total of 4 charms a male student (4 > 3) but not a female
    // one, who needs 5.
    const bool charmed =
        PlayerGlobals::Charisma + PlayerGlobals::CharismaBonus > (Facet<StudentIdentity>(student).Male ? 3 : 4);
    // Charm outweighs blood and low sanity, but friendship does not.
    const bool obliging =
        charmed || (!unsettling && PlayerGlobals::GetStudentFriend(Facet<StudentIdentity>(student).StudentID));
    const WheelRing& ring = wheel.Interaction;
    // There is something to apologize for only if the student is a witness and has not yet
    // forgiven her.
    ring.Cover(MainOption::Apologize, !Facet<StudentWitness>(student).Witness || Facet<StudentTalk>(student).Forgave);
    ring.Cover(MainOption::Compliment, Facet<StudentTalk>(student).Complimented);
    ring.Cover(MainOption::Gossip, Facet<StudentTalk>(student).Gossiped || unsettling ||
                                       wheel.Reputation->Reputation < kTooDislikedToGossip);
    ring.Cover(MainOption::Task, !CanAskAboutTask(wheel, student, unsettling));
    ring.Cover(MainOption::Favors, !Facet<StudentDay>(student).Indoors || !obliging);
}

// Example: a member who wears gloves finds `Daro`, `Join` and `Quit` covered and `Activity` open.
// Without any of the four club things, `Quit` opens too.
void CoverClubRing(const WheelRing& ring, const ZelvireScript& zelvire, const StudentScript& leader) {
    const bool member = ClubGlobals::Club == Facet<StudentIdentity>(leader).Club;
    const bool has_club_things = Facet<ZelvireState>(zelvire).ClubAttire || Facet<ZelvireHands>(zelvire).Mask ||
                                 Facet<ZelvireHands>(zelvire).Gloves || Facet<ZelvireHands>(zelvire).Container;
    ring.Cover(ClubOption::Daro, member || !Facet<StudentMethods>(leader).HasClubIntroduction());
    ring.Cover(ClubOption::Join, member);
    ring.Cover(ClubOption::Quit, !member || has_club_things);
    ring.Cover(ClubOption::Activity, !member);
    ring.Cover(ClubOption::Unused);
}

void CoverLoveRing(const DialogueWheelScript& wheel, const StudentScript& student) {
    const InventoryScript& inventory = *Facet<ZelvireSchool>(wheel.Zelvire).Inventory;
    const LoveManagerScript& love = *wheel.LoveManager;
    wheel.Love.Cover(LoveOption::Appearance, !Facet<StudentIdentity>(student).Male);
    // Courting needs the minigame, the headset and a courtship not yet done. A male student also
    // needs the rival to be waiting, which is not asked of a female one.
    wheel.Love.Cover(LoveOption::Court, !wheel.DatingMinigame || !inventory.Headset ||
                                            (Facet<StudentIdentity>(student).Male && !love.RivalWaiting) ||
                                            love.Courted);
    wheel.Love.Cover(LoveOption::Confess,
                     !Facet<StudentIdentity>(student).Male || !inventory.Rose || Facet<StudentTalk>(student).Rose);
}

}  // namespace

bool WheelRing::IsOpen(int segment) const {
    return Shadow[segment]->Alpha() == 0;
}

void WheelRing::SetCover(int segment, bool covered) const {
    Shadow[segment]->SetAlpha(covered ? kCoveredAlpha : 0);
}

void WheelRing::UncoverAll() const {
    // Segments count from 1 up to and including `Count()`.
    for (int segment = 1; segment <= Count(); ++segment) SetCover(segment, false);
}

// Sets the whole wheel up for the current target, so `TargetStudent` must be set before the call.
// The rings are uncovered first, which leaves a segment open if no rule below touches it, whatever
// the last student's covers were.
void DialogueWheelScript::HideShadows() {
    const StudentScript& student = *Facet<ZelvireHands>(Zelvire).TargetStudent;
    TaskIcon->SetSpriteName(PlayerGlobals::GetStudentFriend(Facet<StudentIdentity>(student).StudentID) ? "Heart"
                                                                                                       : "Task");
    // `TalkingScript::Listen` fills this same bar, so each call here gives her the full time
    // again.
    Impatience->SetFill(0);
    for (const WheelRing* ring : {&Interaction, &Favors, &Club, &Love}) ring->UncoverAll();

    CoverMainRing(*this, student);
    CoverClubRing(Club, *Zelvire, student);
    // One follower is enough to rule out another.
    Favors.Cover(FavorOption::Follow, Facet<ZelvireMotion>(Zelvire).Followers > 0);
    // A student still more than half a unit from the destination can't be sent away.
    Favors.Cover(FavorOption::GoAway, Facet<StudentDay>(student).DistanceToDestination > 0.5f);
    CoverLoveRing(*this, student);
}

}  // namespace zv
