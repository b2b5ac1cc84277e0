// Following her, distracting somebody for her, and the rival's search for her phone.

#include "engine/animation/animation.h"
#include "engine/navigation/mover.h"
#include "engine/navigation/obstacles.h"
#include "engine/render/particle_system.h"
#include "engine/scripting.h"
#include "player/prompts/prompt_script.h"
#include "school/lockers/tall_locker_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/reactions.h"
#include "school/student/student_script.h"
#include "school/time/clock_script.h"
#include "social/schemes/rival_phone_script.h"
#include "social/subtitles/subtitle_type.h"

namespace zv {
namespace {

constexpr float kRunsBeyond = 2;
constexpr float kWalksBeyond = 1;
constexpr float kReliefTime = 5;

void KeepUp(StudentScript& student) {
    // The distance picks one of three bands: at 2.5 the student runs, at 1.5 it walks, and at 1 or
    // less it stands idle with its obstacle switched on.
    const float distance = student.DistanceToDestination = student.Pathfinding->Target->DistanceTo(student.Position());
    student.Obstacle->SetEnabled(distance <= kWalksBeyond);
    if (distance > kWalksBeyond) {
        student.StartMover(distance > kRunsBeyond ? kHurrySpeed : kWalkSpeed);
        student.Stride(distance > kRunsBeyond ? student.RunAnim : student.WalkAnim);
    } else {
        student.CharacterAnimation->CrossFade(student.IdleAnim);
        student.StopMover();
    }
}

// Happens once per talk, because it sets the target's Distracted flag, which UpdateDistracting
// tests before calling it.
void Buttonhole(StudentScript& student, StudentScript& target) {
    target.StopMover();
    target.Pathfinding->Speed = student.Pathfinding->Speed = 0;
    HideAll({target.OccultBook, target.Pen});
    target.Distraction = student.GetNode();
    target.CameraReacting = target.Routine = target.CanTalk = false;
    target.Distracted = student.Distracted = true;
    target.ReadPhase = 0;
    target.SpeechLines->Play();
    student.SpeechLines->Play();
}

void EndDistraction(StudentScript& student) {
    // UpdateDistracting also gets here with no DistractionTarget at all, so this call has to cope
    // with a null one.
    ReleaseDistractionTarget(student);
    ReturnToDay(student);
    student.SpeechLines->Stop();
    student.Distracting = student.Distracted = false;
    student.CanTalk = true;
}

bool IsBeyondDistracting(const StudentScript& target) {
    return target.Dying || !target.Alive() || target.InEvent || target.Talking || target.Following ||
           target.TurnOffRadio || target.Splashed || target.WitnessedMurder || target.WitnessedCorpse;
}

}  // namespace

void StudentScript::UpdateFollowing() {
    if (!Alarmed) KeepUp(*this);
    // In the last block the clock no longer ends the following, and the size test comes first to
    // see to that. Otherwise, with Phase 2 and a Time of 13, the student leaves her at 13 and
    // Phase becomes 3. Being alarmed stops the walking above, not this check.
    if (Phase >= ScheduleBlocks.Size() - 1 || Clock->HourTime < ScheduleBlocks[Phase].Time) return;
    ++Phase;
    StopFollowing();
    ReturnToDay(*this);
    Say(SubtitleType::StopFollowApology, 0, 3);
    Prompt->SetLabel(kPromptA, "     Talk");
}

void StudentScript::UpdateDistracting() {
    if (!DistractionTarget || IsBeyondDistracting(*DistractionTarget)) return EndDistraction(*this);
    // DistractTimer runs only within TargetDistance, so the way there doesn't use up the time for
    // talking.
    if (DistanceToDestination >= TargetDistance) return Stride(RunAnim);

    if (!DistractionTarget->Distracted) Buttonhole(*this, *DistractionTarget);
    TurnTo(DistractionTarget->Position());
    Chatter();
    DistractTimer -= Time::Delta();
    if (DistractTimer <= 0) EndDistraction(*this);
}

void StudentScript::RealizePhoneIsMissing() {
    // Neither action table holds "Search Patrol"; ActionOf recognises it by the destination, so
    // both names are set. They take effect through the GetDestinations call that follows.
    for (const int block : {kMorningBlock, kLunchBlock, kAfterSchoolBlock})
        Reschedule(block, "Search Patrol", "Search Patrol");
    GetDestinations();
    Phoneless = true;
}

void StudentScript::UpdatePhoneSearch() {
    SettleAt(*Pathfinding->Target);
    if (!TimerPassed(PatrolTimer, kReliefTime)) return;
    // The locker may hold no phone. The search then ends all the same, and SnoopPhotos stays as it
    // was.
    if (const Ref<RivalPhoneScript> phone = StudentManager->CommunalLocker->RivalPhone) {
        phone->GetNode().SetActive(false);
        SnoopPhotos = phone->SnoopPhotos;
    }
    Reschedule(kMorningBlock, "Hangout", "Hangout");
    Reschedule(kLunchBlock, "LunchSpot", "Eat");
    Reschedule(kAfterSchoolBlock, "Hangout", "Hangout");
    GetDestinations();
    // "Hangout" is no action name, so GetDestinations leaves SearchPatrol standing in those
    // blocks. Copying the saved actions back removes it.
    Actions = OriginalActions;
    EndSearch = Phoneless = false;
    ReturnToDay(*this);
}

}  // namespace zv
