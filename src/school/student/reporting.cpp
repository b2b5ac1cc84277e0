// A teacher's pet fetches its teacher, who inspects the place and calls the police or calls it a prank.

#include "crime/bodies/ragdoll_script.h"
#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "school/manager/student_manager_script.h"
#include "school/student/fleeing.h"
#include "school/student/reactions.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_day.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "school/student/student_school.h"
#include "school/student/student_senses.h"
#include "school/student/student_witness.h"
#include "social/subtitles/subtitle_type.h"

namespace zv {
namespace {

using Line = SubtitleType;

// The pet and its teacher each go through a `ReportPhase` of their own, and these are the pet's
// steps, counted from 0. `ReportToTeacher` drives the pet and `LookIntoReport` the teacher; they
// are joined by `MyReporter`, through which `Dismiss` puts the pet into the shared `kFalseAlarm`.
// The values here have to stay below that one, because `ReportToTeacher` tells waiting from
// recovering by comparing them.
enum PetReportPhase { kBlurtsOut, kExplains, kAwaitsVerdict };

enum class Timing { Reached, Passed };

/// Waits in this phase until that long has been reached (or, with `Timing::Passed`, passed), then goes on to `next`
/// and says so.
bool MovesOnAfter(StudentScript& student, float seconds, int next, Timing wait = Timing::Reached) {
    // The timer is zeroed only once the wait is over, so that the next phase counts from nothing.
    // Code that changes the phase in another way has to see to the timer itself, as `LookAround`
    // does.
    float& timer = Facet<StudentWitness>(student).ReportTimer;
    if (!(wait == Timing::Passed ? TimerPassed(timer, seconds) : TimerReached(timer, seconds))) return false;
    Facet<StudentWitness>(student).ReportTimer = 0;
    Facet<StudentWitness>(student).ReportPhase = next;
    return true;
}

void BlurtOut(StudentScript& pet, StudentScript& teacher) {
    // A pet that has seen both a murder and a corpse reports the corpse, since that flag is asked
    // first.
    Facet<StudentMethods>(pet).Say(
        Facet<StudentWitness>(pet).WitnessedCorpse ? Line::PetCorpseReport : Line::PetMurderReport, 2, 3);
    Facet<StudentBody>(teacher).CharacterAnimation->CrossFade(Facet<StudentClips>(teacher).IdleAnim);
    Facet<StudentMethods>(teacher).StopMover();
    // With `Routine` off, `UpdateRoutine` stops taking her through her schedule and gets as far as
    // its check of `Fleeing`.
    Facet<StudentDay>(teacher).Routine = false;
    // While this is set, `ReportToTeacher` keeps turning the pet towards its teacher.
    Facet<StudentWitness>(pet).Halt = true;
    Facet<StudentWitness>(pet).ReportPhase = kExplains;
}

void Explain(StudentScript& pet, StudentScript& teacher) {
    Facet<StudentMethods>(teacher).TurnTo(Facet<StudentMethods>(pet).Position());
    if (!MovesOnAfter(pet, 3, kAwaitsVerdict)) return;
    LiftOff(pet);
    // This is how she later finds the pet again: to take it along to the scene, to glare at it and
    // to pass on the false alarm.
    Facet<StudentWitness>(teacher).MyReporter = Facet<Behaviour>(pet).GetNode();
    // She answers where she stands, wherever she was going.
    FleeTo(teacher, Facet<Behaviour>(teacher).GetNode());
}

// Runs when the pet's `kFalseAlarm` wait is over. `MovesOnAfter` has by then put its phase back to
// `kBlurtsOut`, so a later report starts from the beginning.
void GetOverIt(StudentScript& pet) {
    StudentManagerScript& manager = *Facet<StudentSchool>(pet).StudentManager;
    // The school stops fleeing only if this pet is the one the manager has as its reporter;
    // otherwise somebody else's report stays in force.
    if (manager.Reporter == Facet<Behaviour>(pet)) {
        manager.Reporter = nullptr;
        manager.StopFleeing();
        manager.UpdateStudents();
    }
    ReturnToDay(pet);
    // `SetOutForScene` may have left this at 2.
    Facet<StudentDay>(pet).TargetDistance = kUsualTargetDistance;
    Facet<StudentSenses>(pet).AlarmTimer = 0;
    Facet<StudentWitness>(pet).WitnessedCorpse = Facet<StudentWitness>(pet).WitnessedMurder =
        Facet<StudentWitness>(pet).Reporting = Facet<StudentWitness>(pet).Reacted = false;
    Facet<StudentSenses>(pet).Alarmed = Facet<StudentWitness>(pet).Fleeing = Facet<StudentWitness>(pet).Halt = false;
    Facet<StudentMethods>(pet).SetOutlineColor(kAlarmedOutline);
}

// She sets out even without a reporter, but then relies on `CorpseLocation` having been placed
// already.
void SetOutForScene(StudentScript& teacher) {
    LiftOff(teacher);
    const Ref<Node> scene = Facet<StudentSchool>(teacher).StudentManager->CorpseLocation;
    if (Facet<StudentWitness>(teacher).MyReporter) {
        StudentScript& reporter = *Facet<StudentWitness>(teacher).MyReporter->Get<StudentScript>();
        // A location still at the origin counts as not yet marked, so it is placed from what the
        // reporter remembers. This has to come before the two are sent there.
        if (scene->Position() == kZero) MarkCorpseLocation(teacher, Facet<StudentSenses>(reporter).LastKnownCorpse);
        if (!Facet<StudentIdentity>(reporter).Teacher) Facet<StudentMethods>(reporter).HeadFor(scene);
        // The reporter stops 2 away and the teacher 1, which leaves her the place nearest the
        // scene.
        Facet<StudentDay>(reporter).TargetDistance = 2;
    }
    Facet<StudentMethods>(teacher).HeadFor(scene);
    Facet<StudentDay>(teacher).TargetDistance = 1;
}

void LookAround(StudentScript& teacher) {
    if (Facet<StudentWitness>(teacher).WitnessedCorpse) {
        const bool poisoned = Facet<StudentSenses>(teacher).Corpse && Facet<StudentSenses>(teacher).Corpse->Poisoned;
        Facet<StudentMethods>(teacher).Say(Line::TeacherCorpseInspection, poisoned ? 2 : 1, poisoned ? 2 : 5);
        // The search below shares this timer. If she had looked around for 4 seconds before seeing
        // the corpse, the inspection would last 2 seconds more instead of its full 6.
        Facet<StudentWitness>(teacher).ReportTimer = 0;
        Facet<StudentWitness>(teacher).ReportPhase = kInspectsCorpse;
        return;
    }
    Facet<StudentBody>(teacher).CharacterAnimation->CrossFade(Facet<StudentClips>(teacher).IdleAnim);
    // The phase jumps to 98, past all the steps that lead to the police.
    if (MovesOnAfter(teacher, 5, kGlaresAtReporter, Timing::Passed))
        Facet<StudentMethods>(teacher).Say(Line::TeacherPrankReaction, 1, 7);
}

void CallPolice(StudentScript& teacher) {
    Facet<StudentBody>(teacher).CharacterAnimation->CrossFade(Facet<StudentClips>(teacher).CallAnim);
    if (!MovesOnAfter(teacher, 5, kStandsGuard)) return;
    Facet<StudentBody>(teacher).CharacterAnimation->CrossFade(Facet<StudentClips>(teacher).GuardAnim);
    Facet<StudentBody>(teacher).Phone->SetActive(false);
    // The police are called only when the 5 seconds on the phone are over; a teacher interrupted
    // before that has called nobody.
    Facet<StudentSchool>(teacher).Police->Called = Facet<StudentSchool>(teacher).Police->Show =
        Facet<StudentWitness>(teacher).Guarding = true;
    // `kStandsGuard` has no case in `LookIntoReport`, so the report ends here for her. The phase
    // is not set back, unlike after a false alarm.
    Facet<StudentWitness>(teacher).Fleeing = Facet<StudentWitness>(teacher).Reacted = false;
}

void Dismiss(StudentScript& teacher) {
    Facet<StudentMethods>(teacher).Say(Line::PrankReaction, 1, 5);
    // The pet has been waiting in `kAwaitsVerdict`. This value lifts it out of the waiting range,
    // and its next pass in `ReportToTeacher` starts the 5 seconds before `GetOverIt`.
    if (Facet<StudentWitness>(teacher).MyReporter)
        Facet<StudentWitness>(Facet<StudentWitness>(teacher).MyReporter->Get<StudentScript>()).ReportPhase =
            kFalseAlarm;
    Facet<StudentMethods>(teacher).HeadForBlock();
    Facet<StudentWitness>(teacher).ReportTimer = 0;
    Facet<StudentWitness>(teacher).ReportPhase = kFalseAlarm;
}

}  // namespace

void ReportToTeacher(StudentScript& pet) {
    StudentScript* teacher = ClassTeacherOf(pet);
    if (Facet<StudentWitness>(pet).Halt && teacher)
        Facet<StudentMethods>(pet).TurnTo(Facet<StudentMethods>(teacher).Position());
    // With no teacher, or one who is alarmed herself, there is nobody to tell. The phase is set
    // before `waits` is worked out, so the pet already counts as waiting in this same pass.
    if (Facet<StudentWitness>(pet).Reporting && (!teacher || Facet<StudentSenses>(teacher).Alarmed)) {
        Facet<StudentMethods>(pet).HeadFor(Facet<StudentDay>(pet).Seat);
        Facet<StudentWitness>(pet).ReportPhase = kAwaitsVerdict;
    }

    // Phases 2 to 99 wait. Phases 0 and 1 still have something to say, and 100 is the recovery
    // after a false alarm, so those three go on to the steps below.
    const bool waits =
        !Facet<StudentWitness>(pet).Reporting || (Facet<StudentWitness>(pet).ReportPhase >= kAwaitsVerdict &&
                                                  Facet<StudentWitness>(pet).ReportPhase < kFalseAlarm);
    Facet<StudentBody>(pet).CharacterAnimation->CrossFade(waits ? Facet<StudentClips>(pet).ParanoidAnim
                                                                : Facet<StudentClips>(pet).ScaredAnim);
    // Without a teacher it has been sent to its seat above, so it waits.
    if (waits || !teacher) return;
    if (Facet<StudentWitness>(pet).ReportPhase == kBlurtsOut) {
        BlurtOut(pet, *teacher);
    } else if (Facet<StudentWitness>(pet).ReportPhase == kExplains) {
        Explain(pet, *teacher);
    } else if (MovesOnAfter(pet, 5, kBlurtsOut)) {
        GetOverIt(pet);
    }
}

// Takes one step a pass. A corpse leads from `kReachesScene` through inspection and phone to
// `kStandsGuard`; an empty place leads through 98 and 99 to `kFalseAlarm` and back to her day.
void LookIntoReport(StudentScript& teacher) {
    switch (Facet<StudentWitness>(teacher).ReportPhase) {
        case kHearsReport:
            Facet<StudentMethods>(teacher).Say(Line::TeacherReportReaction, 1, 3);
            Facet<StudentWitness>(teacher).ReportPhase = kConsidersReport;
            break;
        case kConsidersReport:
            Facet<StudentBody>(teacher).CharacterAnimation->CrossFade(Facet<StudentClips>(teacher).IdleAnim);
            if (MovesOnAfter(teacher, 3, kReachesScene)) SetOutForScene(teacher);
            break;
        case kReachesScene:
            LookAround(teacher);
            break;
        case kInspectsCorpse:
            FaceCorpse(teacher);
            Facet<StudentBody>(teacher).CharacterAnimation->CrossFade(Facet<StudentClips>(teacher).InspectAnim);
            MovesOnAfter(teacher, 6, kTakesOutPhone);
            break;
        case kTakesOutPhone:
            Facet<StudentMethods>(teacher).Say(Line::TeacherPoliceReport, 1, 5);
            Facet<StudentBody>(teacher).Phone->SetActive(true);
            Facet<StudentWitness>(teacher).ReportPhase = kCallsPolice;
            break;
        case kCallsPolice:
            CallPolice(teacher);
            break;
        case kGlaresAtReporter:
            // Without a reporter she still waits out the 7 seconds, facing wherever she did.
            if (Facet<StudentWitness>(teacher).MyReporter)
                Facet<StudentMethods>(teacher).TurnTo(Facet<StudentWitness>(teacher).MyReporter->Position());
            MovesOnAfter(teacher, 7, kScoldsReporter, Timing::Passed);
            break;
        case kScoldsReporter:
            Dismiss(teacher);
            break;
        case kFalseAlarm:
            // Back to the first step, so that she can take another report. `Routine` has to be on
            // again, or `UpdateRoutine` would not follow her schedule.
            Facet<StudentWitness>(teacher).ReportPhase = kHearsReport;
            Facet<StudentWitness>(teacher).Fleeing = false;
            Facet<StudentDay>(teacher).Routine = true;
            break;
        default:
            break;
    }
}

}  // namespace zv
