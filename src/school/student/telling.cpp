// The social butterfly phones the police from a hiding place; the lovestruck student runs to tell Ravoza.

#include "crime/police/heartbroken_script.h"
#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "player/camera/orbit_camera.h"
#include "player/camera/shoulder_camera_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "school/audio/jukebox_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/fleeing.h"
#include "school/student/reactions.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_day.h"
#include "school/student/student_methods.h"
#include "school/student/student_school.h"
#include "school/student/student_senses.h"
#include "school/student/student_witness.h"
#include "social/subtitles/subtitle_type.h"

namespace zv {
namespace {

// Carries news of a killing or a body to someone who can act on it, either by phone or by word of
// mouth. HideAndPhone and TellRavoza are each a small state machine over the student's
// ReportPhase: a call does the work of the present phase, then waits or moves the phase on, so
// both are meant to be called repeatedly. ReportTimer measures the five seconds of the phone call
// and of the telling. The claim to the phone call lies in the manager's Reporter, and an active
// LovestruckCamera marks that the scene of the telling is running.
constexpr float kTellingTime = 5;

// An inactive phone stands for a call not yet begun, so the opening block is passed over for as
// long as the phone is out.
void PhonePolice(StudentScript& student) {
    StudentManagerScript& manager = *Facet<StudentSchool>(student).StudentManager;
    if (!Facet<StudentBody>(student).Phone->IsActiveSelf()) {
        if (manager.Reporter || Facet<StudentSchool>(student).Police->Called) {
            // Filling the timer skips the wait: when the call is already claimed or made, this
            // student goes on to the paranoid clip without taking out the phone or speaking.
            Facet<StudentWitness>(student).ReportTimer = kTellingTime;
        } else {
            Facet<StudentBody>(student).CharacterAnimation->CrossFade(Facet<StudentClips>(student).SocialReportAnim);
            Facet<StudentMethods>(student).Say(SubtitleType::SocialReport, 1, kTellingTime);
            // The claim is made when the call starts, not when it ends. A second student who gets
            // here two seconds into the call finds Reporter taken and does not phone as well.
            manager.Reporter = student;
            Facet<StudentBody>(student).Phone->SetActive(true);
        }
    }
    if (!TimerPassed(Facet<StudentWitness>(student).ReportTimer, kTellingTime)) return;
    // Students who skipped the call pass through here too. Without this test, one arriving two
    // seconds into another's call would bring the police three seconds early.
    if (manager.Reporter == Facet<Behaviour>(student))
        Facet<StudentSchool>(student).Police->Called = Facet<StudentSchool>(student).Police->Show = true;
    Facet<StudentBody>(student).CharacterAnimation->CrossFade(Facet<StudentClips>(student).ParanoidAnim);
    Facet<StudentBody>(student).Phone->SetActive(false);
    Facet<StudentWitness>(student).Halt = false;
    Facet<StudentWitness>(student).ReportPhase = kWatchesOut;
}

// Stepping the phase makes this a one-off: the next call of HideAndPhone lands on a different
// case, so the clip, the line and the alarm disc are not started afresh each frame.
void CryOut(StudentScript& student, std::string_view clip, SubtitleType line) {
    Facet<StudentBody>(student).CharacterAnimation->CrossFade(clip);
    Facet<StudentMethods>(student).Say(line, 1, 5);
    Facet<StudentMethods>(student).SpawnAlarmDisc();
    ++Facet<StudentWitness>(student).ReportPhase;
}

// Takes the view and the controls away from the player for the telling. The camera hangs on the
// student, and its being active is what TellRavoza later reads as the scene being under way.
void CutToTheTelling(StudentScript& student) {
    ZelvireScript& zelvire = *Facet<StudentSchool>(student).Zelvire;
    Facet<ZelvireSchool>(zelvire).Jukebox->GetNode().SetActive(false);
    Facet<ZelvireSchool>(zelvire).Jukebox->Volume = 0;
    Facet<ZelvireScreen>(zelvire).MainCamera->SetEnabled(false);
    Facet<ZelvireScreen>(zelvire).OrbitCamera->SetEnabled(false);
    Facet<ZelvireActions>(zelvire).CanMove = false;
    Node& camera = *Facet<StudentSchool>(student).StudentManager->LovestruckCamera;
    camera.AttachTo(Facet<Behaviour>(student).GetNode(), {1, 1, -1}, {0, -30, 0});
    camera.SetActive(true);
}

void StopRavoza(StudentScript& student, StudentScript& ravoza) {
    Facet<StudentBody>(ravoza).CharacterAnimation->CrossFade("surprised_00");
    Facet<StudentMethods>(ravoza).StopMover();
    HideAll({Facet<StudentBody>(ravoza).OccultBook, Facet<StudentBody>(ravoza).Pen});
    Facet<StudentDay>(ravoza).ReadPhase = 0;
    Facet<StudentDay>(ravoza).Routine = false;
    Facet<StudentBody>(student).CharacterAnimation->CrossFade(Facet<StudentClips>(student).ScaredAnim);
    // Only a witnessed murder gets the scene. News of a corpse is told in the same five seconds,
    // but with the player's camera and movement left alone.
    if (Facet<StudentWitness>(student).WitnessedMurder) CutToTheTelling(student);
    Facet<StudentMethods>(student).Say(Facet<StudentWitness>(student).WitnessedMurder
                                           ? SubtitleType::LovestruckMurderReport
                                           : SubtitleType::LovestruckCorpseReport,
                                       1, kTellingTime);
    Facet<StudentWitness>(student).ReportPhase = kTellsRavoza;
}

// Ends the scene that CutToTheTelling began: the view passes to the heartbroken camera while
// Zelvire falls and is marked as collapsed.
void Expose(ZelvireScript& zelvire) {
    Facet<ZelvireScreen>(zelvire).ShoulderCamera->HeartbrokenCamera->SetActive(true);
    Facet<ZelvireSchool>(zelvire).Police->Heartbroken->Exposed = true;
    Facet<ZelvireRig>(zelvire).CharacterAnimation->CrossFade("f02_down_22");
    Facet<ZelvireState>(zelvire).Collapse = true;
}

void MakeForExit(StudentScript& student) {
    Facet<StudentMethods>(student).HeadFor(Facet<StudentSchool>(student).StudentManager->Exit);
    Facet<StudentMethods>(student).StartMover(kHurrySpeed);
    Facet<StudentMethods>(student).Stride(Facet<StudentClips>(student).SprintAnim);
}

}  // namespace

void HideAndPhone(StudentScript& student) {
    // Relies on the order of the phases. Up to kFindsHer the student lines up with its hiding
    // spot; beyond that the rotation is left alone, so it does not fight FaceZelvire while the
    // student cowers.
    if (Facet<StudentWitness>(student).ReportPhase <= kFindsHer)
        Facet<Behaviour>(student).GetNode().EaseRotation(Facet<StudentDay>(student).CurrentDestination->Rotation());
    switch (Facet<StudentWitness>(student).ReportPhase) {
        case kPhonesPolice:
            return PhonePolice(student);
        case kWatchesOut:
            // Having seen only a corpse, the student has nobody to look out for. If the killer
            // wore a mask, an unmasked Zelvire means nothing to it, and it looks for her only
            // while she has a mask on.
            if (Facet<StudentWitness>(student).WitnessedMurder &&
                (!Facet<StudentWitness>(student).SawMask ||
                 Facet<ZelvireHands>(Facet<StudentSchool>(student).Zelvire).Mask))
                Facet<StudentMethods>(student).LookForZelvire();
            return;
        case kFindsHer:
            // The spot must not turn it away from her again.
            Facet<StudentWitness>(student).Halt = true;
            return CryOut(student, Facet<StudentClips>(student).SocialFearAnim, SubtitleType::SocialFear);
        case kCowers:
            FaceZelvire(student);
            // While cowering it already knows where she is, so it looks again only during an
            // attack.
            if (Facet<ZelvireActions>(Facet<StudentSchool>(student).Zelvire).Attacking)
                Facet<StudentMethods>(student).LookForZelvire();
            return;
        case kSeesHerKill:
            // No distance is below zero, so the range test in WatchZelvire can no longer pass for
            // this student.
            Facet<StudentSenses>(student).VisionDistance = 0;
            return CryOut(student, Facet<StudentClips>(student).SocialTerrorAnim, SubtitleType::SocialTerror);
        default:
            return;
    }
}

void TellRavoza(StudentScript& student) {
    // The last phase has nothing left to do; returning here keeps the orders given on entering it
    // from being repeated.
    if (Facet<StudentWitness>(student).ReportPhase >= kLeavesSchool) return;
    StudentScript* ravoza = RavozaOf(student);
    // Once the scene of the telling has begun, she is waiting on its end.
    const bool exposing = Facet<StudentWitness>(student).ReportPhase == kTellsRavoza &&
                          Facet<StudentSchool>(student).StudentManager->LovestruckCamera->IsActive();
    // With nobody to tell, or with Ravoza already fleeing, the student gives up and leaves. A
    // running scene is exempt from the fleeing test, because the player's camera and movement are
    // switched off and Expose still has to follow.
    if (!ravoza || (Facet<StudentWitness>(ravoza).Fleeing && !exposing)) {
        Facet<StudentWitness>(student).ReportPhase = kLeavesSchool;
        return MakeForExit(student);
    }
    // The first call stops Ravoza and returns, so the facing and the wait begin with the call
    // after it.
    if (Facet<StudentWitness>(student).ReportPhase == kRunsToRavoza) return StopRavoza(student, *ravoza);

    Facet<StudentMethods>(student).TurnTo(Facet<StudentMethods>(ravoza).Position());
    Facet<StudentMethods>(ravoza).TurnTo(Facet<StudentMethods>(student).Position());
    if (!TimerPassed(Facet<StudentWitness>(student).ReportTimer, kTellingTime)) return;
    // Set before either ending, so that the guard at the top lets neither happen twice.
    Facet<StudentWitness>(student).ReportPhase = kLeavesSchool;
    // A murder ends with Zelvire exposed and sends nobody to the exit; a corpse sends both
    // students there.
    if (Facet<StudentWitness>(student).WitnessedMurder) return Expose(*Facet<StudentSchool>(student).Zelvire);
    MakeForExit(*ravoza);
    MakeForExit(student);
}

}  // namespace zv
