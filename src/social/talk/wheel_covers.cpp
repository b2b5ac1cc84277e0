// What can and can't be said to a student.

#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/items/inventory_script.h"
#include "player/zelvire/zelvire_script.h"
#include "school/love/love_manager_script.h"
#include "school/student/student_script.h"
#include "school/time/clock_script.h"
#include "school/time/reputation_script.h"
#include "social/subtitles/task_givers.h"
#include "social/talk/dialogue_wheel_script.h"
#include "state/globals/club_globals.h"
#include "state/globals/player_globals.h"
#include "state/globals/task_globals.h"

namespace zv {
namespace {

constexpr float kCoveredAlpha = 0.75f;
constexpr float kTooDislikedToGossip = -33.33333f;
constexpr int kTaskAccepted = 1;

bool CanAskAboutTask(const DialogueWheelScript& wheel, const StudentScript& student, bool unsettling) {
    const int id = student.StudentID;
    if (!student.Indoors) return false;
    if (PlayerGlobals::GetStudentFriend(id)) {
        return !unsettling && (id == kVivedaID || id == kSuitorID) &&
               (student.Male || wheel.LoveManager->SuitorProgress != 0);
    }
    if (id == kSmokerID) {
        if (wheel.Clock->Period != SchoolPeriod::Lunch || student.DistanceToDestination > 1) return false;
        if (TaskGlobals::GetTaskStatus(id) == kTaskAccepted && wheel.Zelvire->Inventory->Cigs) return true;
    }
    const bool under_way = student.TaskPhase >= 1 && student.TaskPhase <= 4;
    const TaskGiver* giver = FindTaskGiver(id);
    return !unsettling && !under_way && giver && giver->AskedInWheel;
}

void CoverMainRing(const DialogueWheelScript& wheel, const StudentScript& student) {
    const bool unsettling = wheel.Zelvire->Bloodiness() > 0 || wheel.Zelvire->Sanity() < kLowSanity;
    const bool charmed = PlayerGlobals::Charisma + PlayerGlobals::CharismaBonus > (student.Male ? 3 : 4);
    const bool obliging = charmed || (!unsettling && PlayerGlobals::GetStudentFriend(student.StudentID));
    const WheelRing& ring = wheel.Interaction;
    ring.Cover(MainOption::Apologize, !student.Witness || student.Forgave);
    ring.Cover(MainOption::Compliment, student.Complimented);
    ring.Cover(MainOption::Gossip,
               student.Gossiped || unsettling || wheel.Reputation->Reputation < kTooDislikedToGossip);
    ring.Cover(MainOption::Task, !CanAskAboutTask(wheel, student, unsettling));
    ring.Cover(MainOption::Favors, !student.Indoors || !obliging);
}

void CoverClubRing(const WheelRing& ring, const ZelvireScript& zelvire, const StudentScript& leader) {
    const bool member = ClubGlobals::Club == leader.Club;
    const bool has_club_things = zelvire.ClubAttire || zelvire.Mask || zelvire.Gloves || zelvire.Container;
    ring.Cover(ClubOption::Daro, member || !leader.HasClubIntroduction());
    ring.Cover(ClubOption::Join, member);
    ring.Cover(ClubOption::Quit, !member || has_club_things);
    ring.Cover(ClubOption::Activity, !member);
    ring.Cover(ClubOption::Unused);
}

void CoverLoveRing(const DialogueWheelScript& wheel, const StudentScript& student) {
    const InventoryScript& inventory = *wheel.Zelvire->Inventory;
    const LoveManagerScript& love = *wheel.LoveManager;
    wheel.Love.Cover(LoveOption::Appearance, !student.Male);
    wheel.Love.Cover(LoveOption::Court, !inventory.Headset || (student.Male && !love.RivalWaiting) || love.Courted);
    wheel.Love.Cover(LoveOption::Confess, !student.Male || !inventory.Rose || student.Rose);
}

/// Tasks, club membership and matchmaking lead to windows that are not built yet, and courting needs the dating
/// minigame.
void CoverUnbuilt(const DialogueWheelScript& wheel) {
    Pending("DialogueWheelScript::TasksClubsAndLove");
    wheel.Interaction.Cover(MainOption::Task);
    for (const LoveOption option : {LoveOption::Appearance, LoveOption::Court}) wheel.Love.Cover(option);
    for (const ClubOption option : {ClubOption::Join, ClubOption::Quit, ClubOption::Activity}) wheel.Club.Cover(option);
}

}  // namespace

bool WheelRing::IsOpen(int segment) const {
    return Shadow[segment]->Alpha() == 0;
}

void WheelRing::SetCover(int segment, bool covered) const {
    Shadow[segment]->SetAlpha(covered ? kCoveredAlpha : 0);
}

void WheelRing::UncoverAll() const {
    for (int segment = 1; segment <= Count(); ++segment) SetCover(segment, false);
}

void DialogueWheelScript::HideShadows() {
    const StudentScript& student = *Zelvire->TargetStudent;
    TaskIcon->SetSpriteName(PlayerGlobals::GetStudentFriend(student.StudentID) ? "Heart" : "Task");
    Impatience->SetFill(0);
    for (const WheelRing* ring : {&Interaction, &Favors, &Club, &Love}) ring->UncoverAll();

    CoverMainRing(*this, student);
    CoverClubRing(Club, *Zelvire, student);
    Favors.Cover(FavorOption::Follow, Zelvire->Followers > 0);
    Favors.Cover(FavorOption::GoAway, student.DistanceToDestination > 0.5f);
    CoverLoveRing(*this, student);
    CoverUnbuilt(*this);
}

}  // namespace zv
