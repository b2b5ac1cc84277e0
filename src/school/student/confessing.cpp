// The love note: she leaves it in a locker, he finds it, and both run to the tree.

#include "engine/animation/animation.h"
#include "engine/scripting.h"
#include "school/love/love_manager_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_script.h"

namespace zv {
namespace {

// ConfessPhase is moved on by the increments in RunTo and ArriveWith, so the order of these
// enumerators is the order of the scene. A new phase has to fit in where a step of one still lands
// right.
enum SuitorPhase { kReadsNote = 1, kRunsToHer, kWaitsForHer };
enum RivalPhase { kWalksToLocker = 1, kHoldsNote, kShutsLocker, kRunsToTree, kWaitsShyly };

constexpr float kReach = 0.5f;
constexpr float kTakesNoteAt = 4.5f;
constexpr float kPocketsNoteAt = 14;
constexpr float kLeavesNoteAt = 9;
constexpr std::string_view kInsertNoteClip = "f02_insertNote_00";

// Meant for the single step that starts a run, because it also advances the phase: the suitor goes
// from kReadsNote to kRunsToHer, the rival from kShutsLocker to kRunsToTree.
void RunTo(StudentScript& student, Ref<Node> spot) {
    student.HeadFor(spot);
    student.StartMover(kHurrySpeed);
    student.Stride(student.SprintAnim);
    ++student.ConfessPhase;
}

/// True in the step in which it gets there.
bool ArriveWith(StudentScript& student, std::string_view clip) {
    // At exactly 0.5 the student still counts as on the way and nothing changes, so the caller
    // keeps the stride going. Below that the mover stops and the phase advances together, so an
    // arrival is reported once.
    if (student.DistanceToDestination >= kReach) return false;
    student.CharacterAnimation->CrossFade(clip);
    student.StopMover();
    ++student.ConfessPhase;
    return true;
}

void AnswerNote(StudentScript& suitor) {
    if (suitor.ConfessPhase == kRunsToHer) {
        if (!ArriveWith(suitor, "exhausted_00")) suitor.Stride(suitor.SprintAnim);
        return;
    }
    suitor.SettleAt(*suitor.CurrentDestination);
    if (suitor.ConfessPhase != kReadsNote) return;
    const ClipState& reading = suitor.CharacterAnimation->CrossFade("keepNote_00");
    // The note follows the time of the clip: at 4.5 it is still hidden, at 4.6 and at 14 it shows,
    // past 14 it is hidden again.
    suitor.Note->SetActive(reading.Time > kTakesNoteAt && reading.Time <= kPocketsNoteAt);
    if (reading.Finished()) RunTo(suitor, suitor.StudentManager->SuitorConfessionSpot);
}

void LeaveNote(StudentScript& rival) {
    Animation& animation = *rival.CharacterAnimation;
    switch (rival.ConfessPhase) {
        case kWalksToLocker:
            if (!ArriveWith(rival, kInsertNoteClip)) return rival.Stride(rival.WalkAnim);
            rival.SetBlush(1);
            animation.AlwaysAnimate = true;
            rival.Note->SetActive(true);
            break;
        case kHoldsNote:
            rival.SettleAt(*rival.CurrentDestination);
            if (animation.CrossFade(kInsertNoteClip).Time < kLeavesNoteAt) break;
            rival.Note->SetActive(false);
            rival.ConfessPhase = kShutsLocker;
            break;
        case kShutsLocker:
            // The note is gone from time 9 on, but the run waits until PlayThrough reports true
            // for the same clip.
            if (!rival.PlayThrough(kInsertNoteClip)) break;
            RunTo(rival, rival.StudentManager->RivalConfessionSpot);
            rival.StudentManager->LoveManager->LeftNote = true;
            break;
        case kRunsToTree:
            if (!ArriveWith(rival, rival.IdleAnim)) rival.Stride(rival.SprintAnim);
            break;
        default:
            rival.SettleAt(*rival.CurrentDestination);
            Ease(animation[rival.ShyAnim].Weight, 1, 1);
    }
}

}  // namespace

void StudentScript::UpdateConfessing() {
    // ConfessPhase is left alone while one of these conditions holds, so the scene picks up at the
    // same phase once they clear.
    if (!Confessing || Dying || Alarmed || Fleeing || Wet || Routine) return;
    Male ? AnswerNote(*this) : LeaveNote(*this);
}

}  // namespace zv
