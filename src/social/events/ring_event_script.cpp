/*
 * Runs a daily lunch scene in which a girl's ring leaves her finger, lies on a table where it can
 * be taken, and goes back on. Update first keeps trying to claim her; once she is held, it steps
 * EventPhase through taking off, laying down, eating and then putting on, or complaining when
 * ring_ is null. ring_off_ records that the event has the ring off her finger, and PutOnFinger and
 * ReturnRing do nothing without it.
 */
#include "social/events/ring_event_script.h"

#include "engine/animation/animation.h"
#include "engine/navigation/mover.h"
#include "engine/physics/collider.h"
#include "engine/scripting.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_methods.h"
#include "school/looks/cosmetic_script.h"
#include "school/looks/pieces.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_day.h"
#include "school/student/student_methods.h"
#include "school/student/student_witness.h"
#include "school/time/clock_script.h"
#include "social/schemes/scheme_stage.h"
#include "state/globals/scheme_globals.h"

namespace zv {
namespace {

constexpr float kWindow = 0.5f;
/// 13:22:30, when she is done eating.
constexpr float kMealEnds = 13.375f;
constexpr float kArrived = 0.5f;
// Seconds on Timer during the take-off clip: after 2.5 the ring is in her hand, after 4 on the
// table.
constexpr float kInHand = 2.5f, kOnTable = 4;
constexpr float kBackInHand = 2, kBackOnFinger = 3, kPutOnFor = 5;
constexpr float kLooksFor = 1.5f, kComplainsFor = 9.5f;
/// She complains only once the protagonist is on this side of the school.
constexpr float kComplainBelowZ = 0;
/// Beyond this the subtitle keeps the size it had.
constexpr float kSubtitleKept = 11;
constexpr int kTakeOffAnim = 0, kMissingAnim = 1, kComplaint = 0;
const Vec3 kBentoInHand{-0.025f, -0.105f, 0};
const Vec3 kBentoAngles{0, 165, 82.5f};
constexpr unsigned kFreeToTake = kNotDistracted | kNotTalking;
constexpr unsigned kStillAtEase = kNotWitness | kNotSplashed | kNotAlarmed | kNotDying | kNeedsAlive;

}  // namespace

RingEventScript::RingEventScript() {
    EventTime = 13.1f;
    EventStudentID = kRingOwnerID;
}

void RingEventScript::Start() {
    HoldingPosition = {0.0075f, -0.0355f, 0.0175f};
    HoldingRotation = {15, -70, -135};
    HideSubtitle();
    // No day check: it is armed every day.
    EventCheck = true;
}

void RingEventScript::Update() {
    if (!EventActive) {
        if (ClockRuns()) TryToTake();
        return;
    }
    StudentScript& student = *EventStudent;
    if (Facet<StudentDay>(student).DistanceToDestination < kArrived) Facet<StudentMethods>(student).StopMover();
    if (Interrupted()) return EndEvent();
    if (Facet<StudentBody>(student).Pathfinding->CanMove) return;

    RunPhase();
    const float distance =
        glm::distance(Facet<ZelvireMethods>(Zelvire).Position(), Facet<StudentMethods>(student).Position());
    if (distance < kSubtitleKept) ScaleSubtitle(distance);
}

void RingEventScript::TryToTake() {
    if (Clock->HourTime <= EventTime) return;
    const Ref<StudentScript> student = StudentWithID(EventStudentID);
    if (!student || !Passes(*student, kFreeToTake)) return;

    const Ref<Node> ring = Facet<StudentBody>(student).Cosmetic->FemaleAccessories[CosmeticScript::kRing];
    const bool ring_on = ring && ring->IsActiveSelf();
    // Any one of these calls the scene off for good, while the failed tests above are simply tried
    // again next frame. A null ring counts as not worn, since ring_on tests the pointer first.
    if (Facet<StudentWitness>(student).WitnessedMurder || !ring_on ||
        SchemeGlobals::GetSchemeStage(kRingScheme) >= kSchemeOver) {
        EventCheck = false;
        SetEnabled(false);
        return;
    }
    EventStudent = student;
    ring_ = ring;
    RingPrompt = ring->Get<PromptScript>();
    RingCollider = ring->Get<Collider>();
    // Both are local to the parent she wears it on. Read after Hold has moved the ring, they would
    // describe its place in her hand, and PutOnFinger would set it wrongly.
    OriginalPosition = ring->LocalPosition();
    original_euler_ = ring->LocalEulerAngles();
    Take(*student, {.StopParticles = false});
}

// With EventTime 13.1 and a window of 0.5 the scene is cut off after 13.6, or 13:36. Her meal ends
// at 13.375, which leaves 0.225 hours, 13 and a half minutes on the clock, for the ring or the
// complaint.
bool RingEventScript::Interrupted() const {
    return Clock->HourTime > EventTime + kWindow || !Passes(*EventStudent, kStillAtEase);
}

void RingEventScript::RunPhase() {
    switch (EventPhase) {
        case kTakesOff:
            Timer += Time::Delta();
            // She puts her lunch down to take the ring off.
            ShowLunch(false);
            Act(kTakeOffAnim);
            ++EventPhase;
            break;
        case kLaysDown:
            LayDown();
            break;
        case kEats:
            if (Clock->HourTime <= kMealEnds) break;
            ShowLunch(false);
            OfferRing(false);
            {
                // Run from its end at speed -1, the take-off clip shows her putting the ring on.
                // This is set before Act starts the clip.
                ClipState& take_off = TakeOffClip();
                take_off.Time = take_off.Length();
                take_off.Speed = -1;
            }
            Act(ring_ ? kTakeOffAnim : kMissingAnim);
            ++EventPhase;
            break;
        case kPutsOn:
            // Eating does not advance Timer, so it still stands at the 0 left by LayDown and both
            // branches count from the end of her meal.
            ring_ ? PutOn() : Complain();
            break;
        case kComplains:
            if (TimerPassed(Timer, kComplainsFor)) EndEvent();
            break;
    }
}

void RingEventScript::LayDown() {
    Timer += Time::Delta();
    if (Timer > kOnTable) {
        // The parent test makes this a single move: once laid down the ring has no parent, and
        // later frames leave it where it is.
        if (ring_ && ring_->Parent() != nullptr) {
            ring_->SetParent(nullptr);
            ring_->SetPosition(RingTable->Position());
            ring_->SetEulerAngles(RingTable->EulerAngles());
        }
    } else if (Timer > kInHand) {
        Hold();
    }
    // The clip's length ends this step, not kOnTable. A clip of 5 seconds, for example, would
    // leave the ring on the table for its last second before lunch comes back.
    if (Timer <= TakeOffClip().Length()) return;

    StudentScript& student = *EventStudent;
    Facet<StudentBody>(student).CharacterAnimation->CrossFade(Facet<StudentClips>(student).EatAnim);
    Facet<StudentBody>(student).Bento->SetLocalPosition(kBentoInHand).SetLocalEulerAngles(kBentoAngles);
    ShowLunch(true);
    Facet<StudentBody>(student).Lid->SetActive(false);
    OfferRing(true);
    Timer = 0;
    ++EventPhase;
}

void RingEventScript::PutOn() {
    Timer += Time::Delta();
    // The later limit is tested first. At 2.5 seconds Hold runs; at 3.5 PutOnFinger does, and by
    // clearing ring_off_ it turns its own calls in the following frames into no-ops.
    if (Timer > kBackOnFinger) {
        PutOnFinger();
    } else if (Timer > kBackInHand) {
        Hold();
    }
    if (Timer > kPutOnFor) EndEvent();
}

void RingEventScript::Complain() {
    Timer += Time::Delta();
    // Both conditions must hold in the same frame, so she keeps waiting while the protagonist is
    // at z 0 or above, until Interrupted ends the scene.
    if (Timer <= kLooksFor || Facet<ZelvireMethods>(Zelvire).Position().z >= kComplainBelowZ) return;
    Speak(kComplaint);
    NextPhase();
}

ClipState& RingEventScript::TakeOffClip() {
    return Facet<StudentBody>(EventStudent).CharacterAnimation->State(EventAnim[kTakeOffAnim]);
}

void RingEventScript::Hold() {
    Node& hand = *Facet<StudentBody>(EventStudent).RightHand;
    if (ring_ && ring_->Parent() != &hand) ring_->AttachTo(hand, HoldingPosition, HoldingRotation);
    ring_off_ = true;
}

Ref<Node> RingEventScript::Finger() const {
    // Her body may be gone by now.
    return EventStudent ? Facet<StudentBody>(EventStudent).LeftMiddleFinger : nullptr;
}

bool RingEventScript::CanPutOn() const {
    return ring_ && ring_off_ && Finger();
}

void RingEventScript::PutOnFinger() {
    if (!CanPutOn()) return;
    ring_->AttachTo(*Finger(), OriginalPosition, original_euler_);
    if (RingCollider) RingCollider->SetEnabled(false);
    ring_off_ = false;
}

void RingEventScript::OfferRing(bool offered) {
    if (RingCollider) RingCollider->SetEnabled(offered);
    if (!RingPrompt) return;
    offered ? RingPrompt->SetEnabled(true) : RingPrompt->Withdraw();
}

void RingEventScript::ShowLunch(bool shown) {
    const StudentBody& body = Facet<StudentBody>(EventStudent);
    body.Bento->SetActive(shown);
    ShowAll(body.Chopsticks, shown);
}

void RingEventScript::EndEvent() {
    if (!EventOver) {
        Hush();
        GiveBack(*EventStudent);
    }
    EventActive = EventCheck = false;
    SetEnabled(false);
}

// Does nothing if the ring is gone, already back on her finger or not yet taken off. PutOnFinger
// switches off the collider but not the prompt, hence the Withdraw here.
void RingEventScript::ReturnRing() {
    if (!CanPutOn()) return;
    PutOnFinger();
    if (RingPrompt) RingPrompt->Withdraw();
}

}  // namespace zv
