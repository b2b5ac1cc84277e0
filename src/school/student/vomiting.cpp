// Being sick in a toilet stall after a tampered lunch, and washing afterwards.

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/scripting.h"
#include "player/prompts/prompt_script.h"
#include "school/doors/door_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/reactions.h"
#include "school/student/student_script.h"

namespace zv {
namespace {

// Takes a student through being sick, from the walk to the stall to the washed face, one phase
// after another. UpdateVomiting is called repeatedly; it returns while the present phase must wait
// and otherwise does the step and adds one to VomitPhase, so the enumerators must stay in the
// order of events. The walks wait on DistanceToDestination, the rest on the progress of a clip.
// Kneel, GoToSink and FeelBetter hold the changes between phases, and dying or getting wet breaks
// the course off from any phase.
enum SicknessPhase { kHurriesToStall, kKneels, kIsSick, kRecovers, kWalksToSink, kWashesFace };

constexpr float kReach = 0.5f;
constexpr float kBeginsAt = 1;
constexpr float kEndsAt = 13;

void Kneel(StudentScript& student) {
    if (student.StudentID == kRinakaID) student.OfferDrowning();
    if (!student.Male) student.StudentManager->FemaleVomitDoor->Prompt->Withdraw();
    // The phases that follow are timed by this clip, which would stand still if LateUpdate
    // switched off the animation of a distant student.
    student.CharacterAnimation->AlwaysAnimate = true;
    student.CharacterAnimation->CrossFade(student.VomitAnim);
    student.StopMover();
}

void GoToSink(StudentScript& student) {
    const StudentManagerScript& manager = *student.StudentManager;
    student.Prompt->SetLabel(kPromptA, "     Talk");
    student.Drownable = false;
    // Must precede Stride, which is handed WalkAnim for the way to the sink.
    student.WalkAnim = student.OriginalWalkAnim;
    student.HeadFor(student.Male ? manager.MaleWashSpot : manager.FemaleWashSpot);
    student.StartMover(kWalkSpeed);
    student.Stride(student.WalkAnim);
    // The old value still measures the way to the stall and is below kReach. Left in place, it
    // could pass for having arrived, and the student would wash its face where it knelt.
    student.DistanceToDestination = kFarAway;
}

void FeelBetter(StudentScript& student) {
    student.CharacterAnimation->AlwaysAnimate = false;
    student.Distracted = student.Vomiting = student.Private = student.Emetic = false;
    student.CanTalk = true;
    // Back to the first phase, so that a later bout starts with the walk to the stall.
    student.VomitPhase = kHurriesToStall;
    ReturnToDay(student);
    // Her stall is free again; left without its prompt, its door could never be opened.
    if (!student.Male) student.StudentManager->FemaleVomitDoor->Prompt->SetEnabled(true);
}

}  // namespace

void StudentScript::UpdateVomiting() {
    if (!Vomiting) return;
    if (Dying || Wet) {
        // Something worse has happened to it.
        VomitEmitter->Stop();
        // Kneel may have withdrawn this prompt, and on this path FeelBetter is never reached to
        // bring it back.
        if (!Male) StudentManager->FemaleVomitDoor->Prompt->SetEnabled(true);
        WalkAnim = OriginalWalkAnim;
        Vomiting = Drownable = Private = Emetic = false;
        VomitPhase = kHurriesToStall;
        return;
    }
    const bool walking = VomitPhase == kHurriesToStall || VomitPhase == kWalksToSink;
    // On the two walks nothing happens until the student is closer than 0.5 to its destination; in
    // the other phases it is held in place there instead.
    if (walking && DistanceToDestination >= kReach) return;
    if (!walking) SettleAt(*CurrentDestination);

    const ClipState& sickness = (*CharacterAnimation)[VomitAnim];
    switch (VomitPhase) {
        case kHurriesToStall:
            Kneel(*this);
            break;
        case kKneels:
            if (sickness.Time <= kBeginsAt) return;
            VomitEmitter->Play();
            MyAudio->Play(AudioClip::Named("retching"));
            break;
        case kIsSick:
            // The emitter runs while the clip's time goes from 1 to 13; the next phase then waits
            // for the clip to finish.
            if (sickness.Time <= kEndsAt) return;
            VomitEmitter->Stop();
            break;
        case kRecovers:
            if (!sickness.Finished()) return;
            GoToSink(*this);
            break;
        case kWalksToSink:
            CharacterAnimation->CrossFade(WashFaceAnim);
            MyAudio->Play(AudioClip::Named("face_wash"));
            StopMover();
            break;
        default:
            if (CharacterAnimation->Finished(WashFaceAnim)) FeelBetter(*this);
            // Returns instead of breaking, because FeelBetter has just set the phase to the first
            // one and the step below would push it on to kneeling.
            return;
    }
    ++VomitPhase;
}

}  // namespace zv
