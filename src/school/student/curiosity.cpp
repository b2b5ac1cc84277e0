// What draws a student away for a moment: a giggle, a radio, her camera.

#include "engine/animation/animation.h"
#include "engine/navigation/mover.h"
#include "engine/navigation/obstacles.h"
#include "engine/render/particle_system.h"
#include "engine/scripting.h"
#include "player/phone/shutter_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_handset.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "school/looks/pieces.h"
#include "school/props/radio_script.h"
#include "school/student/reactions.h"
#include "school/student/student_script.h"

namespace zv {
namespace {

enum GigglePhase { kListens, kWalksOver, kLooksAround, kHasCaughtHer = 100 };
enum RadioErrandPhase { kHearsRadio = 1, kWalksToRadio, kSwitchesOff, kRadioFellSilent = 100 };
// These values index CameraAnims, so that array needs entries at 1, 2 and 3 in this order.
enum PosePhase { kStrikesPose = 1, kHoldsPose, kDropsPose };

/// Seen farther than this from the giggle, she can't have been the one.
constexpr float kAlibiDistance = 2.5f;
constexpr float kRadioReach = 0.5f;

void StandIdle(StudentScript& student) {
    student.CharacterAnimation->CrossFade(student.IdleAnim);
    student.StopMover();
}

void WalkTo(StudentScript& student, Ref<Node> place) {
    student.HeadFor(place);
    student.StartMover(kWalkSpeed);
    student.Obstacle->SetEnabled(false);
    student.Stride(student.WalkAnim);
}

void LookForGiggler(StudentScript& student) {
    if (student.InvestigationPhase == kHasCaughtHer || student.ZelvireInnocent || !SeesZelvire(student)) return;
    // Being seen 3 away from the giggle clears her, and the flag then ends this check on later
    // steps. Seen at 2.5 or nearer, she is caught whatever the phase was.
    student.ZelvireInnocent =
        student.Giggle->DistanceTo(Facet<ZelvireMethods>(student.Zelvire).Position()) > kAlibiDistance;
    if (student.ZelvireInnocent) return;
    student.InvestigationPhase = kHasCaughtHer;
    // The other phases count on this timer too, so without the reset their time would shorten the
    // stare of 2.
    student.InvestigationTimer = 0;
}

void LeaveRadio(StudentScript& student) {
    student.ForgetRadio();
    ReturnToDay(student);
}

void SwitchRadioOff(StudentScript& student) {
    RadioScript& radio = *student.Radio;
    student.TurnTo(radio.GetNode().Position());
    // The timer advances here before the next line reads it. Between 2 and 4 the radio is switched
    // off, just once because of the On test, and past 4 the student leaves.
    if (TimerPassed(student.RadioTimer, 4)) return LeaveRadio(student);
    if (student.RadioTimer > 2 && radio.On) radio.TurnOff();
}

bool IsClubPhotographer(const ZelvireScript& zelvire) {
    const Ref<Node> accessory =
        Numbered(Facet<ZelvireRig>(zelvire).ClubAccessories, static_cast<int>(ClubType::Photography));
    return accessory && accessory->IsActive();
}

void EnterPosePhase(StudentScript& student, PosePhase phase) {
    student.CharacterAnimation->CrossFade(student.CameraAnims[phase]);
    student.CameraReactPhase = phase;
}

/// False once the pose is over.
bool KeepPosing(StudentScript& student) {
    if (IsClubPhotographer(*student.Zelvire)) {
        const bool aimed_at = Facet<ZelvireHandset>(student.Zelvire).Shutter->TargetStudent == student.StudentID;
        // Each step under her lens refills the timer to 1, so the pose outlasts the last aimed
        // step by about a second. The phases further down play no part for a club photographer.
        student.CameraPoseTimer = aimed_at ? 1 : student.CameraPoseTimer - Time::Delta();
        return student.CameraPoseTimer > 0;
    }
    const bool played = student.CharacterAnimation->Finished(student.CameraAnims[student.CameraReactPhase]);
    // The countdown is at 0 or below when this phase begins, so a value of exactly 1 means that
    // the timer was set again. The student then goes back to holding the pose instead of
    // finishing.
    if (student.CameraReactPhase == kDropsPose) {
        // Her camera sets the timer again for as long as it is on the student.
        if (student.CameraPoseTimer != 1) return !played;
        EnterPosePhase(student, kHoldsPose);
    } else if (student.CameraReactPhase == kHoldsPose) {
        student.CameraPoseTimer -= Time::Delta();
        if (student.CameraPoseTimer <= 0) EnterPosePhase(student, kDropsPose);
    } else if (played) {
        EnterPosePhase(student, kHoldsPose);
        student.CameraPoseTimer = 1;
    }
    return true;
}

}  // namespace

void StudentScript::UpdateInvestigating() {
    if (Alarmed) return;
    LookForGiggler(*this);
    if (InvestigationPhase != kWalksOver) StandIdle(*this);
    switch (InvestigationPhase) {
        case kListens:
            TurnTo(Giggle->Position());
            if (!TimerPassed(InvestigationTimer, 5)) break;
            WalkTo(*this, Giggle);
            InvestigationPhase = kWalksOver;
            break;
        case kWalksOver:
            WalkTo(*this, Giggle);
            // The end of the path counts as arrival too, so a giggle that can't be approached to
            // within 1 doesn't hold the student in this phase.
            if (Giggle->DistanceTo(Position()) <= 1 || Pathfinding->ReachedEnd()) InvestigationPhase = kLooksAround;
            break;
        case kLooksAround:
            if (TimerPassed(InvestigationTimer, 10)) StopInvestigating();
            break;
        default:
            TurnTo(Facet<ZelvireMethods>(Zelvire).Position());
            if (TimerPassed(InvestigationTimer, 2)) StopInvestigating();
    }
}

void StudentScript::StopInvestigating() {
    DropInvestigation(*this);
    DiscCheck = false;
    Routine = true;
}

void StudentScript::UpdateTurningOffRadio() {
    if (!TurnOffRadio || Alarmed) return;
    if (RadioPhase != kWalksToRadio) StopMover();
    Node& radio = Radio->GetNode();
    const bool carried = radio.Parent() != nullptr;
    // A radio whose node has a parent counts as carried. Once it is off, the errand ends at once,
    // without the wait of 1 that a standing radio gets.
    if (carried && !Radio->On) return LeaveRadio(*this);

    if (!Radio->On && RadioPhase != kSwitchesOff) {
        // The exchange zeroes the timer on the first silent step only, so the wait of 1 starts
        // when the radio falls silent. kSwitchesOff is exempt above because there the student
        // turns it off and still has to finish.
        if (std::exchange(RadioPhase, kRadioFellSilent) != kRadioFellSilent) RadioTimer = 0;
        StandIdle(*this);
        if (TimerPassed(RadioTimer, 1)) LeaveRadio(*this);
    } else if (RadioPhase == kWalksToRadio) {
        WalkTo(*this, radio);
        // It may stand on a table, or too far back on one to walk up to.
        const Vec3 gap = radio.Position() - Position();
        // Arrival takes a flat gap under 0.5 and a height gap of at most 2, or else the end of the
        // path. A radio 0.3 across and 1.2 up is close enough, one 0.3 across and 2.5 up is not.
        if (!Pathfinding->ReachedEnd() && (Length(Flat(gap)) >= kRadioReach || std::abs(gap.y) > 2)) return;
        CharacterAnimation->CrossFade(RadioAnim);
        StopMover();
        RadioPhase = kSwitchesOff;
    } else if (RadioPhase == kSwitchesOff) {
        SwitchRadioOff(*this);
    } else {
        TurnTo(radio.Position());
        if (!TimerPassed(RadioTimer, 3)) return;
        WalkTo(*this, radio);
        // SwitchRadioOff measures its 2 and 4 on this same timer, so it has to start from zero.
        RadioTimer = 0;
        RadioPhase = kWalksToRadio;
    }
}

void StudentScript::ForgetRadio() {
    // The radio calls nobody else while it thinks that somebody is coming.
    if (Radio && Radio->Victim == this) Radio->Victim = nullptr;
    Radio = nullptr;
    TurnOffRadio = false;
    RadioTimer = 0;
    RadioPhase = kHearsRadio;
    Routine = true;
}

void StudentScript::CameraReact() {
    CharacterAnimation->AlwaysAnimate = true;
    StopMover();
    Obstacle->SetEnabled(true);
    CameraReacting = true;
    CameraReactPhase = kStrikesPose;
    SpeechLines->Stop();
    HideAll({OccultBook, SmartPhone, Phone, Pen});
    Routine = false;
    // A club photographer gets the idle clip, and KeepPosing then lets CameraPoseTimer alone
    // decide how long it lasts.
    CharacterAnimation->CrossFade(IsClubPhotographer(*Zelvire) ? IdleAnim : CameraAnims[kStrikesPose]);
}

void StudentScript::UpdateCameraPose() {
    TurnTo(Facet<ZelvireMethods>(Zelvire).Position());
    // There are three outcomes. A finished pose gives the routine back, a pose in progress returns
    // with CameraReacting still set, and an event cuts the pose short without touching Routine.
    if (!KeepPosing(*this)) {
        CharacterAnimation->AlwaysAnimate = false;
        Obstacle->SetEnabled(false);
        Routine = true;
    } else if (!InEvent) {
        return;
    }
    CameraReacting = false;
    ReadPhase = 0;
}

}  // namespace zv
