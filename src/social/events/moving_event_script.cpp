/*
 * Runs a student's lunch walk as a row of steps, looked at once per frame. Update takes her when
 * the hour comes, then calls RunPhase or DieOfPoison only while she stands at her current goal, so
 * a step that sends her on hands over to the next one on arrival. EventPhase holds the step that
 * is due and Timer the seconds spent in it; several steps read a Timer of zero as their first
 * frame, so it has to be zero when they begin. Whether the lunch box has a parent tells if she is
 * carrying it. EndEvent undoes what the walk changed, except after her death by poison.
 */
#include "social/events/moving_event_script.h"

#include "crime/bodies/ragdoll_script.h"
#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/navigation/mover.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "engine/ui/label.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_state.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_day.h"
#include "school/student/student_face.h"
#include "school/student/student_fate.h"
#include "school/student/student_ids.h"
#include "school/student/student_methods.h"
#include "school/student/student_mishaps.h"
#include "school/student/student_senses.h"
#include "school/student/student_witness.h"
#include "school/time/clock_script.h"
#include "school/time/portal_script.h"

namespace zv {
namespace {

// Hours are decimal: 13.05 is 13:03, and 13.375 is half a minute past 13:22.
constexpr float kStartHour = 13, kLeavesHour = 13.05f, kEndHour = 13.375f;
// The subtitle changes within this distance, and its size is kept up to the next.
constexpr float kEarshot = 10, kSizedWithin = 11;
constexpr float kMouth = 1.5f, kPoisonedMouth = 1;
constexpr std::string_view kPlaceClip = "f02_bentoPlace_00", kPeekClip = "f02_cornerPeek_00";
constexpr std::string_view kPoisonDeath = "f02_poisonDeath_00";
constexpr int kLetterLine = 1, kFirstPeekLine = 2, kDyingLine = 5;

// Kept in the order they are played, since moving on means adding one to EventPhase. The one jump
// ahead is from kSecondGoal to kFetches, when a corpse has been seen.
enum Step { kWaits, kSecondGoal, kSetsDown, kPeeks, kPeeksOn, kPeeksLast, kTurnsBack, kFetches, kEats };

// The lunch box on the bench, in her left hand, and as she holds it to eat.
const Vec3 kOnBench{8, 0.5f, -2.2965f};
const Vec3 kLunchBoxScale{1.4f, 1.5f, 1.4f};
const Vec3 kInHand{0, -0.0906f, -0.032f}, kInHandTurn{0, 90, 90};
const Vec3 kToEat{-0.025f, -0.105f, 0}, kToEatTurn{0, 165, 82.5f};
// Seconds from the start of a step. At the corner she spends 5.5 + 5.5 + 3 = 14 seconds, which
// together with her walk there is the time in which the box can be poisoned.
constexpr float kPutDown = 1, kLeavesIt = 2, kPeekLength = 5.5f, kLastPeek = 3, kPicksUp = 1, kWalksOff = 2;

// The poisoned meal: she chokes, drops her chopsticks into the box, and flings it away.
constexpr float kChokes = 13.55f, kFlings = 16.33333f, kDeadEyes = 0.9f, kFling = 100;

void ShowChopsticks(const StudentBody& body) {
    for (const Ref<Node>& stick : body.Chopsticks) stick->SetActive(true);
}

}  // namespace

MovingEventScript::MovingEventScript() {
    EventDay = DayOfWeek::Wednesday;
}

void MovingEventScript::Start() {
    ArmForToday();
}

void MovingEventScript::Update() {
    if (EventCheck && ClockRuns()) TakeStudent();
    if (!EventActive) return;

    // Looked at before the wait for her arrival below, so the box can be poisoned while she is
    // still walking.
    if (Prompt->Fired()) {
        Portal->InEvent = true;
        Poisoned = true;
        Prompt->Withdraw();
    }
    StudentScript& student = *EventStudent;
    // Once the box is poisoned the clock no longer ends the event, so her death can play out past
    // 13.375.
    const bool lunch_over = Clock->HourTime > kEndHour && !Poisoned;
    if (lunch_over || !Passes(student, kNotDying | kNotSplashed)) return EndEvent();

    // Measured before the steps run, because Say and ClearLine compare it with kEarshot.
    Distance = glm::distance(Facet<ZelvireMethods>(Zelvire).Position(), Facet<StudentMethods>(student).Position());
    const StudentDay& day = Facet<StudentDay>(student);
    // An alarm only holds her where she is.
    if (Facet<StudentSenses>(student).Alarmed || day.DistanceToDestination >= day.TargetDistance ||
        Facet<StudentBody>(student).Pathfinding->CanMove)
        return;

    // Poison changes nothing in her behaviour until she has reached the place where she eats.
    if (EventPhase == kEats && Poisoned) {
        DieOfPoison();
    } else {
        RunPhase();
    }
    if (Distance < kSizedWithin) ScaleSubtitle(Distance);
}

void MovingEventScript::TakeStudent() {
    // Returning here or below leaves EventCheck as it is, so the next frame tries again.
    if (Clock->HourTime <= kStartHour) return;
    const Ref<StudentScript> student = StudentWithID(kVivedaID);
    // Her body is never taken for the walk.
    if (!student || !Passes(*student, kNeedsAlive)) return;

    EventStudent = student;
    StudentBody& body = Facet<StudentBody>(student);
    (*body.CharacterAnimation)[Facet<StudentClips>(student).BentoAnim].Weight = 1;
    body.Phone->SetActive(false);
    body.Bento->SetActive(true);
    // Remembered before the box first leaves her hand and kept from then on, because a box on the
    // bench has no parent to ask. FetchLunch and EndEvent need it to put the box back.
    if (!LunchBoxHolder) LunchBoxHolder = body.Bento->Parent();
    body.Pen->SetActive(false);
    Take(*student, {.Location = EventLocation[0], .HidePrompt = false, .StopParticles = false});
    Facet<StudentDay>(student).MovingEvent = this;
}

void MovingEventScript::RunPhase() {
    switch (EventPhase) {
        case kWaits:
            return WaitForLunch();
        case kSecondGoal:
            return StopAtSecondGoal();
        case kSetsDown:
            return SetDownLunch();
        // Runs for a single frame. Timer is still at the zero that SetDownLunch left, so the first
        // Peek counts its wait from here.
        case kPeeks:
            Say(kFirstPeekLine, kMouth);
            Facet<StudentBody>(EventStudent).CharacterAnimation->CrossFade(kPeekClip);
            ++EventPhase;
            return;
        case kPeeksOn:
            return Peek(kFirstPeekLine + 1, kPeekLength);
        case kPeeksLast:
            return Peek(kFirstPeekLine + 2, kPeekLength);
        case kTurnsBack:
            return TurnBack();
        case kFetches:
            return FetchLunch();
        case kEats:
            return Eat();
        default:
            return;
    }
}

void MovingEventScript::WaitForLunch() {
    Facet<StudentBody>(EventStudent).CharacterAnimation->CrossFade(Facet<StudentClips>(EventStudent).IdleAnim);
    if (Clock->HourTime <= kLeavesHour) return;
    Send(*EventStudent, EventLocation[1]);
    EventPhase = kSecondGoal;
}

void MovingEventScript::StopAtSecondGoal() {
    const Ref<StudentScript> ravoza = StudentWithID(kRavozaID);
    if (ravoza && Facet<StudentWitness>(ravoza).WitnessedCorpse) {
        // Shaken, she keeps her lunch in her hands and goes straight to eat.
        EventPhase = kFetches;
        // A Timer of 3 is past every mark in FetchLunch: the clip that needs zero is skipped, the
        // box still has its parent and isn't attached again, and 3 > kWalksOff sends her off at
        // once.
        Timer = kWalksOff + 1;
        return;
    }
    StudentBody& body = Facet<StudentBody>(EventStudent);
    // First frame only; without this test the line would start again on every frame of the wait.
    if (Timer == 0) {
        Say(kLetterLine, kMouth);
        body.CharacterAnimation->CrossFade(Facet<StudentClips>(EventStudent).IdleAnim);
        body.Prompt->Withdraw();
    }
    if (!TimerPassed(Timer, kLeavesIt)) return;
    Send(*EventStudent, EventLocation[2]);
    ClearLine();
    NextStep();
}

void MovingEventScript::SetDownLunch() {
    StudentBody& body = Facet<StudentBody>(EventStudent);
    ClipState& bento = (*body.CharacterAnimation)[Facet<StudentClips>(EventStudent).BentoAnim];
    // The carrying pose loses a weight of 1 per second, so it has faded out by about the time she
    // lets go of the box at kPutDown.
    bento.Weight = std::max(0.0f, bento.Weight - Time::Delta());
    if (Timer == 0) body.CharacterAnimation->CrossFade(kPlaceClip);
    Timer += Time::Delta();
    // The parent test makes this happen once. With no parent the box takes its position and angles
    // in the world, not in her hand.
    if (Timer > kPutDown && body.Bento->Parent()) {
        body.Bento->SetParent(nullptr);
        body.Bento->SetPosition(kOnBench).SetEulerAngles(kZero).SetLocalScale(kLunchBoxScale);
    }
    if (Timer <= kLeavesIt) return;
    // Only what she carries as the box is left matters: poison found later is too late.
    if (Facet<ZelvireState>(Zelvire).PossessPoison) Prompt->HideButton[kPromptA] = false;
    Send(*EventStudent, EventLocation[3]);
    NextStep();
}

void MovingEventScript::Peek(int line, float wait) {
    if (!TimerPassed(Timer, wait)) return;
    Say(line, kMouth);
    NextStep();
}

void MovingEventScript::TurnBack() {
    if (!TimerPassed(Timer, kLastPeek)) return;
    Send(*EventStudent, EventLocation[2]);
    ClearLine();
    // The chance to poison the box closes before she walks back, so Poisoned is settled by the
    // time she picks it up.
    Prompt->Withdraw();
    Timer = 0;
    EventPhase = kFetches;
}

void MovingEventScript::FetchLunch() {
    StudentBody& body = Facet<StudentBody>(EventStudent);
    if (Timer == 0) {
        // The clip that put the box down is played backwards from its end, which makes her pick it
        // up.
        ClipState& place = body.CharacterAnimation->CrossFade(kPlaceClip);
        place.Time = place.Length();
        place.Speed = -1;
    }
    Timer += Time::Delta();
    if (Timer > kPicksUp && !body.Bento->Parent()) {
        body.Bento->AttachTo(*LunchBoxHolder, kInHand, kInHandTurn);
        body.Bento->SetLocalScale(kLunchBoxScale);
    }
    if (Timer <= kWalksOff) return;
    // From the carrying pose to the eating pose, both in the holder's frame. The walk cut short by
    // a corpse passes through here too.
    body.Bento->SetLocalPosition(kToEat).SetLocalEulerAngles(kToEatTurn);
    Send(*EventStudent, EventLocation[4]);
    body.Prompt->Withdraw();
    NextStep();
}

// No step follows, so this runs on every frame until EndEvent; whatever is added here must bear
// being repeated.
void MovingEventScript::Eat() {
    StudentBody& body = Facet<StudentBody>(EventStudent);
    (*body.CharacterAnimation)[Facet<StudentClips>(EventStudent).BentoAnim].Weight = 0;
    body.CharacterAnimation->CrossFade(Facet<StudentClips>(EventStudent).EatAnim);
    ShowChopsticks(body);
}

// Timer starts at the zero set when she walked off with the box, so the marks count from her
// arrival: her line at once, chopsticks into the box at 13.55 seconds, the box flung at 16.33, and
// the ragdoll when the clip ends.
void MovingEventScript::DieOfPoison() {
    StudentScript& student = *EventStudent;
    StudentBody& body = Facet<StudentBody>(student);
    const ClipState& death = body.CharacterAnimation->CrossFade(kPoisonDeath);
    Timer += Time::Delta();
    // The chopsticks, still hidden on the first frame, serve as the sign that she hasn't spoken
    // yet; showing them keeps the line from repeating.
    if (Timer < kChokes && !body.Chopsticks[0]->IsActiveSelf()) {
        Say(kDyingLine, kPoisonedMouth);
        ShowChopsticks(body);
        Facet<StudentDay>(student).Distracted = true;
    }
    if (Timer >= kChokes && Timer < kFlings) {
        // As children of the box they fly off with it later.
        for (const Ref<Node>& stick : body.Chopsticks) stick->SetParent(body.Bento);
        float& shrink = Facet<StudentFace>(student).EyeShrink;
        // Grows by 1 per second, so from 0 it reaches its limit after 0.9 seconds, well before the
        // box is flung.
        shrink = std::min(kDeadEyes, shrink + Time::Delta());
    }
    // Taking the parent away also closes this branch, so the body and the force are added once and
    // not on every frame.
    if (Timer >= kFlings && body.Bento->Parent()) {
        Node& box = *body.Bento;
        box.SetParent(nullptr);
        Ref<Collider> edge = box.Get<Collider>();
        if (!edge) {
            // A box without a collider gets one fitted to its mesh.
            const Bounds& size = box.Get<Renderer>()->GetMesh()->GetBounds();
            edge = box.Add<BoxCollider>(size.Size(), size.Center());
        }
        edge->SetTrigger(false);
        Rigidbody& fling = box.Add<Rigidbody>();
        // The force follows the box's own axes, so its direction in the world depends on how she
        // held it.
        fling.AddRelativeForce({-kFling, kFling, -kFling});
    }
    if (!death.Finished()) return;
    body.Ragdoll->Poisoned = true;
    Facet<StudentMethods>(student).BecomeRagdoll();
    // A body that dies of poison is dead, as the routine's own poisoned lunch has it.
    Facet<StudentFate>(student).DeathType = DeathType::Poison;
    Facet<ZelvireSchool>(Zelvire).Police->PoisonScene = true;
    // Set before EndEvent, which would otherwise hand her back to her routine like a living
    // student.
    EventOver = true;
    EndEvent();
}

void MovingEventScript::Say(int line, float raise) {
    // Speak changes the subtitle itself, so the old text is kept and put back when the player is
    // out of earshot.
    const std::string shown = EventSubtitle->Text;
    Speak(line, raise);
    if (Distance >= kEarshot) EventSubtitle->Text = shown;
}

void MovingEventScript::ClearLine() {
    if (Distance < kEarshot) EventSubtitle->Text.clear();
}

void MovingEventScript::NextStep() {
    ++EventPhase;
    Timer = 0;
}

void MovingEventScript::EndEvent() {
    // With no student taken, or with her dead, there is nobody to hand back, but the shared
    // subtitle, door and prompt below are still reset.
    if (!EventOver && EventStudent) {
        StudentScript& student = *EventStudent;
        StudentBody& body = Facet<StudentBody>(student);
        Hush();
        (*body.CharacterAnimation)[Facet<StudentClips>(student).BentoAnim].Weight = 0;
        for (const Ref<Node>& stick : body.Chopsticks) stick->SetActive(false);
        // One left on the bench goes back to her hand, out of sight, for her own lunches later on.
        if (!body.Bento->Parent()) body.Bento->AttachTo(*LunchBoxHolder, kToEat, kToEatTurn);
        body.Bento->SetActive(false);
        Facet<StudentDay>(student).MovingEvent = nullptr;
        GiveBack(student, {.MoverSpeed = 0});
    }
    // Her last words do not hang over her body for the rest of the day.
    EventSubtitle->Text.clear();
    Portal->InEvent = false;
    // With EventCheck cleared as well, Update doesn't take her a second time.
    EventActive = EventCheck = false;
    Prompt->Withdraw();
}

}  // namespace zv
