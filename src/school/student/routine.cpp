// Following the schedule: moving on from block to block, walking there, and arriving.

#include "engine/animation/animation.h"
#include "engine/navigation/mover.h"
#include "engine/navigation/obstacles.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "school/lockers/changing_booth_script.h"
#include "school/love/love_manager_script.h"
#include "school/manager/cleaning_manager_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/shoe_removal_script.h"
#include "school/student/student_script.h"
#include "school/time/clock_script.h"
#include "social/events/offer_help_script.h"
#include "social/subtitles/subtitle_type.h"
#include "state/globals/date_globals.h"
#include "state/globals/dating_globals.h"
#include "state/globals/player_globals.h"

namespace zv {
namespace {

// A minute before each bell.
constexpr float kMorningRushHour = 8.483334f;
// Clock times are hours with a decimal part: 0.483334 of an hour is 29 minutes, so this is 13:29.
constexpr float kAfternoonRushHour = 13.483334f;
// Shared by a student waiting at a meeting and one told to go away.
constexpr float kLongestWait = 60;
constexpr float kLockerReach = 0.5f;

// A block's `Time` is when it ends. The last block is never over, whatever the clock says, so
// raising `Phase` after a true result keeps it within the schedule: with 3 blocks it stops at 2.
bool IsBlockOver(const StudentScript& student) {
    return student.Phase < student.ScheduleBlocks.Size() - 1 &&
           student.Clock->HourTime >= student.ScheduleBlocks[student.Phase].Time;
}

// Without a destination the old distance stands. It has to be taken anew after each change of
// destination within a pass, because `FollowSchedule` chooses between walking and arriving by it.
void MeasureDistance(StudentScript& student) {
    if (student.CurrentDestination)
        student.DistanceToDestination = student.CurrentDestination->DistanceTo(student.Position());
}

void ConfessIfDue(StudentScript& student) {
    // The confession takes the place of the block in which shoes are changed, so it is looked at
    // just as such a block begins.
    if (student.CurrentAction() != StudentActionType::ChangeShoes) return;
    const StudentManagerScript& manager = *student.StudentManager;
    const bool is_viveda = student.StudentID == kVivedaID;
    const bool courted = is_viveda && DatingGlobals::Affection == kFullAffection;
    const bool last_chance = student.StudentID == manager.RivalID && DateGlobals::Weekday == DayOfWeek::Friday;
    if (!courted && !last_chance) return;
    student.HeadFor(is_viveda ? manager.SuitorLocker : manager.RavozaLocker);
    // From the next pass on, `UpdateRoutine` no longer follows the schedule for this student.
    student.Routine = student.CanTalk = false;
    student.Confessing = true;
}

void PutThingsAway(StudentScript& student) {
    HideAll({student.Bento, student.Chopsticks[0], student.Chopsticks[1], student.Cigarette, student.Lighter,
             student.OccultBook, student.SmartPhone, student.Scrubber, student.Eraser, student.Phone, student.Pen});
    if (student.Male) student.SetBlush(0);
    student.SpeechLines->Stop();
}

void TakeUpCleaningThings(StudentScript& student) {
    student.Scrubber->SetActive(true);
    if (student.CleaningRole != kRooftopRole) return;
    student.Scrubber->Get<Renderer>()->GetMaterial().MainTexture =
        student.Eraser->Get<Renderer>()->GetMaterial().MainTexture;
    student.Eraser->SetActive(true);
}

// The order matters: `Phase` must be final before `HeadForBlock`, a confession may then replace
// the destination, and only after that is the distance measured.
void AdvanceBlock(StudentScript& student) {
    ++student.Phase;
    const bool out_of_uniform = student.Schoolwear >= SchoolwearType::Swimsuit;
    // A student out of uniform skips a block at its locker, if another follows. Going from block 2
    // to 3 and finding the locker there, it goes straight on to 4.
    if (out_of_uniform && student.Destinations[student.Phase] == student.MyLocker &&
        student.Destinations.HasIndex(student.Phase + 1)) {
        ++student.Phase;
    }
    student.HeadForBlock();
    ConfessIfDue(student);
    MeasureDistance(student);
    PutThingsAway(student);
    student.StartMover();
    student.GoAway = false;
    student.ReadPhase = 0;
    // Comes after `PutThingsAway`, which would hide the scrubber and eraser again.
    if (student.CurrentAction() == StudentActionType::Clean) TakeUpCleaningThings(student);
    if (!student.Teacher && student.Clock->IsClassTime()) student.Pathfinding->Speed = kHurrySpeed;
}

// Phase 0 leads to the first destination and phase 1 to the locker. Blocks do not advance by the
// clock until the student is `Indoors`.
void ComeToSchool(StudentScript& student) {
    if (student.Phase == 0) {
        if (student.DistanceToDestination >= 1) return;
        student.HeadFor(student.MyLocker);
        student.Phase = 1;
        // Otherwise the distance to the old spot, below 1, could count as having reached the
        // locker.
        MeasureDistance(student);
    } else if (student.DistanceToDestination < kLockerReach && !student.ShoeRemoval->IsEnabled()) {
        if (student.Shy) (*student.CharacterAnimation)[student.ShyAnim].Weight = 0.5f;
        student.StopMover();
        // Once this is enabled the condition above fails, so the shoes are begun only once.
        student.ShoeRemoval->SetEnabled(true);
        student.CanTalk = student.Routine = false;
    }
}

void SetOffForMeeting(StudentScript& student) {
    student.HeadFor(student.MeetSpot);
    MeasureDistance(student);
    student.StartMover(kHurrySpeed);
    student.Meeting = true;
    // Zero means that no meeting is due; without this it would set off again on the next pass.
    student.MeetTime = 0;
}

// Events and meetings come before the dress code, so a student is not sent to the booth in the
// middle of one.
bool IsBoundByDressCode(const StudentScript& student) {
    return student.DressCode && !student.InEvent && !student.Meeting;
}

bool MustChange(const StudentScript& student) {
    // True in two cases: club activity without club attire, and club attire without club activity.
    return (student.CurrentAction() == StudentActionType::ClubAction) != student.ClubAttire;
}

bool IsCleaning(const StudentScript& student) {
    return student.CurrentAction() == StudentActionType::Clean;
}

void HeadForBooth(StudentScript& student) {
    const ChangingBoothScript& booth = *student.ChangingBooth;
    // It queues only if somebody else is in the booth and there is a waiting spot for its member
    // number. Otherwise it makes for the booth itself.
    const bool waits = booth.Occupied && booth.Student != student && booth.WaitSpots.HasIndex(student.ClubMemberID);
    student.HeadFor(waits ? booth.WaitSpots[student.ClubMemberID] : Ref<Node>(booth.GetNode()));
}

void Walk(StudentScript& student) {
    const ClockScript& clock = *student.Clock;
    const bool late = (clock.Period == SchoolPeriod::BeforeClass && clock.HourTime > kMorningRushHour) ||
                      (clock.Period == SchoolPeriod::Lunch && clock.HourTime > kAfternoonRushHour);
    if (late && !student.Teacher) student.Pathfinding->Speed = kHurrySpeed;

    // The destination is set anew while walking, so a student who has changed turns back to its
    // block. One that is not yet indoors keeps the goal that `ComeToSchool` gave it.
    if (IsBoundByDressCode(student)) {
        if (MustChange(student)) {
            HeadForBooth(student);
        } else if (student.Indoors && !IsCleaning(student)) {
            // Cleaning walks its own spots.
            student.HeadForBlock();
        }
    }

    if (!student.Pathfinding->CanMove) {
        // The first start puts the student at its spawn position; `exchange` sets the flag in the
        // same step, so it happens once. Teachers have `Spawned` set from the beginning and stay
        // where they are.
        if (!std::exchange(student.Spawned, true)) {
            student.GetNode().SetPosition(student.StudentManager->SpawnPositions[student.StudentID]->Position());
        }
        student.StartMover();
    }
    // Off while walking; `Arrive` turns it on again when the student stops.
    student.Obstacle->SetEnabled(false);

    const float speed = student.Pathfinding->Speed;
    // The comparison is exact, so any other speed above zero gets the sprint, even one just beside
    // `kWalkSpeed`.
    if (speed == kWalkSpeed) {
        student.Stride(student.OnPhone ? student.PhoneAnim : student.WalkAnim);
    } else if (speed > 0) {
        student.Stride(student.SprintAnim);
    }
    if (student.Club == ClubType::Occult && student.CurrentAction() != StudentActionType::ClubAction) {
        student.OccultBook->SetActive(false);
    }
}

/// True while the student is busy with the booth.
bool ObeyDressCode(StudentScript& student) {
    if (!MustChange(student)) {
        if (!IsCleaning(student)) student.HeadForBlock();
        return false;
    }
    ChangingBoothScript& booth = *student.ChangingBooth;
    student.CharacterAnimation->CrossFade(student.IdleAnim);
    // Also holds for the student who took the booth: it stays busy here until the booth is free
    // again or it no longer has to change.
    if (booth.Occupied) return true;
    // Two steps: a student coming from elsewhere is first sent to the booth, and claims it when it
    // arrives with the booth as its destination.
    if (student.CurrentDestination == booth.GetNode()) {
        booth.Student = student;
        booth.Occupied = true;
        booth.CheckZelvireClub();
    }
    student.HeadFor(booth.GetNode());
    return true;
}

/// The place where she may offer the rival her help, once a day at most.
void OfferHelp(const StudentManagerScript& manager, bool offered) {
    if (!manager.OfferHelp) return;
    // Placed before it is switched on, so that it does not appear at an earlier spot.
    if (offered) manager.OfferHelp->UpdateLocation();
    manager.OfferHelp->GetNode().SetActive(offered);
}

void BeginWaitingAtMeeting(StudentScript& student) {
    const StudentManagerScript& manager = *student.StudentManager;
    const int spot = manager.MeetSpots->List.IndexOf(student.CurrentDestination);
    const bool presentable = Facet<ZelvireMethods>(student.Zelvire).Bloodiness() == 0 &&
                             Facet<ZelvireMethods>(student.Zelvire).Sanity() >= kHighSanity;
    // Only the rival's own waiting offers the help; another student at her spot leaves her be.
    if (student.StudentID == kVivedaID && PlayerGlobals::GetStudentFriend(kVivedaID) && presentable &&
        spot >= OfferHelpScript::kFirstSpot && spot <= OfferHelpScript::kLastSpot) {
        OfferHelp(manager, true);
    }
    if (student.IsOnRoof()) student.OfferPush();
    // `StopMeeting` withdraws both this and the push.
    if (student.CurrentDestination == manager.FountainSpot) student.OfferDrowning();
}

void WaitAtMeeting(StudentScript& student) {
    // A timer at zero marks the first pass of the wait, so the offers are made once for each
    // meeting.
    if (student.MeetTimer == 0) BeginWaitingAtMeeting(student);
    student.CharacterAnimation->CrossFade(student.IdleAnim);
    if (!TimerPassed(student.MeetTimer, kLongestWait)) return;
    student.Say(SubtitleType::NoteReaction, student.Male ? 6 : 4, 3);
    while (IsBlockOver(student)) ++student.Phase;
    // Blocks did not advance during the meeting, so the loop above catches up first. If blocks 3
    // and 4 ended meanwhile, the student goes from 3 to 5 and heads there.
    student.HeadForBlock();
    student.StopMeeting();
}

void StayAway(StudentScript& student) {
    student.CharacterAnimation->CrossFade(student.IdleAnim);
    if (!TimerPassed(student.GoAwayTimer, kLongestWait)) return;
    student.HeadForBlock();
    student.GoAwayTimer = 0;
    student.GoAway = false;
}

void Arrive(StudentScript& student) {
    if (const Node* spot = student.CurrentDestination.Get()) {
        student.MoveTowardsTarget(spot->Position());
        if (!student.StopRotating && Angle(student.GetNode().Rotation(), spot->Rotation()) > 1) {
            student.GetNode().EaseRotation(spot->Rotation());
        }
        student.Pathfinding->Speed = student.Hurry ? kHurrySpeed : kWalkSpeed;
    }
    // Only on the pass in which it comes to a stop; afterwards the mover is already still.
    if (student.Pathfinding->CanMove) {
        student.StopMover();
        student.Obstacle->SetEnabled(true);
    }

    // `ObeyDressCode` acts as well as answers, so it must come last in this condition, asked only
    // of a student who is bound by the code.
    if (student.InEvent || (IsBoundByDressCode(student) && ObeyDressCode(student))) return;
    if (student.Meeting) {
        WaitAtMeeting(student);
    } else if (student.GoAway) {
        StayAway(student);
    } else {
        student.PerformAction();
    }
}

void FollowSchedule(StudentScript& student) {
    if (!student.Indoors) {
        ComeToSchool(student);
    } else if (IsBlockOver(student) && !student.InEvent && !student.Meeting) {
        AdvanceBlock(student);
    }
    if (student.MeetTime > 0 && student.Clock->HourTime > student.MeetTime) SetOffForMeeting(student);

    if (student.DistanceToDestination > student.TargetDistance) {
        Walk(student);
    } else {
        Arrive(student);
    }
}

}  // namespace

// While `Routine` is on, none of the states below gets a turn. With it off they are independent
// checks, so several may run in one pass, in this order.
void StudentScript::UpdateRoutine() {
    MeasureDistance(*this);
    if (Routine) {
        FollowSchedule(*this);
        return;
    }
    if (Fleeing) UpdateFleeing();
    if (Following && !Waiting) UpdateFollowing();
    if (Wet) UpdateBathing();
    if (Distracting) UpdateDistracting();
    if (Hunting) UpdateHunting();
    if (Suicide) UpdateSuicide();
    if (CameraReacting) UpdateCameraPose();
    if (Investigating) UpdateInvestigating();
    if (EndSearch) UpdatePhoneSearch();
}

void StudentScript::StopMeeting() {
    Prompt->SetLabel(kPromptA, "     Talk");
    StartMover();
    Drownable = Pushable = Meeting = false;
    MeetTimer = 0;
    if (StudentID != kVivedaID) return;
    StudentManager->LoveManager->RivalWaiting = false;
    OfferHelp(*StudentManager, false);
}

// Moves on by one block at most in a call, even if the clock has passed several. Without a
// destination the student changes block but stays where it is.
void StudentScript::TeleportToDestination() {
    if (!IsBlockOver(*this)) return;
    ++Phase;
    HeadForBlock();
    if (CurrentDestination) GetNode().SetPosition(CurrentDestination->Position());
}

}  // namespace zv
