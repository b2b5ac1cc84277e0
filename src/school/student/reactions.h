#pragma once

// What the files on seeing, reacting and fleeing have in common.

#include "crime/fwd.h"
#include "engine/core/color.h"
#include "school/fwd.h"
#include "school/senses/detection_marker_script.h"

namespace zv {

/// Above this the meter alarms its student.
inline constexpr float kAlarmThreshold = 100;
/// At this `Concern`, Ravoza or a teacher ends the game.
inline constexpr int kGraveConcern = 5;
inline constexpr float kShockedHesitation = 0.5f;
/// How near a student in its routine comes to a spot before it settles there.
inline constexpr float kUsualTargetDistance = 1;
inline constexpr Color kAlarmedOutline{1, 1, 0, 1};
/// How far a student is raised as it sets off on a report.
inline constexpr float kSetOffLift = 0.1f;

/// The steps of a teacher's `ReportPhase`.
enum TeacherReportPhase {
    kHearsReport,
    kConsidersReport,
    kReachesScene,
    kInspectsCorpse,
    kTakesOutPhone,
    kCallsPolice,
    kStandsGuard,
    kGlaresAtReporter = 98,
    kScoldsReporter,
    /// The reporter's too.
    kFalseAlarm,
};
/// Those of a social butterfly.
enum SocialReportPhase { kPhonesPolice = 1, kWatchesOut, kFindsHer, kCowers, kSeesHerKill, kBlindWithTerror };
/// Those of a lovestruck student.
enum LovestruckReportPhase { kRunsToRavoza = 1, kTellsRavoza, kLeavesSchool };
/// The steps of `BathePhase`.
enum BathPhase {
    kGoesToSwitch = -1,
    kAtSwitch,
    kGoesToLocker,
    kPutsOnRobe,
    kGoesToBath,
    kWashes,
    kSoaks,
    kClimbsOut,
    kReturnsToLocker,
    kDresses,
    kLooksForPhone,
    kMissesPhone,
    kClean,
};

/// Where its hips are.
Vec3 PositionOf(const RagdollScript& corpse);

void AlarmAtOnce(StudentScript& student, AlarmCause cause);
void NoteCause(StudentScript& student, AlarmCause cause);
void DrainAlarm(StudentScript& student);
void HideMarker(StudentScript& student);
bool SeesZelvire(const StudentScript& student);
void FaceZelvire(StudentScript& student);
/// Does nothing if the corpse is gone.
void FaceCorpse(StudentScript& student);
void StopSmiling(StudentScript& student);
/// Breaks off a conversation with her, if there is one.
void BreakOffTalk(StudentScript& student);
/// Lets go of whoever it was sent to distract.
void ReleaseDistractionTarget(StudentScript& student);
/// Gives up looking into a giggle, without going back to its day.
void DropInvestigation(StudentScript& student);
/// Clears whatever a student that is past saving was doing.
void AbandonEverything(StudentScript& student);
/// Sends it walking to the spot of its block.
void ReturnToDay(StudentScript& student);
void FleeTo(StudentScript& student, Ref<Node> place);
/// Raises it a little as it sets off, so that it leaves the floor it was standing in.
void LiftOff(StudentScript& student);

/// Null if there is none left to report to.
StudentScript* ClassTeacherOf(const StudentScript& student);
/// Null if he is not at school.
StudentScript* RavozaOf(const StudentScript& student);
/// A teacher's pet takes it on itself to report, if nobody has; tells whether it did.
bool VolunteerToReport(StudentScript& student);
/// Puts the manager's `CorpseLocation` on the floor, a step from the corpse towards the onlooker.
void MarkCorpseLocation(const StudentScript& onlooker, const Vec3& corpse);
/// Takes it off the police's count of witnesses, if it is on it.
void UncountWitness(StudentScript& student);
/// Hands over to the camera's game-over sequence.
void BeginNoticedShot(StudentScript& student);

}  // namespace zv
