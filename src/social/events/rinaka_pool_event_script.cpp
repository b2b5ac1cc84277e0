/*
 * Runs the rival's lunchtime at the pool and the protagonist's chance to carry out a drop with a
 * weight. RunPhase takes the rival to the locker, into a swimsuit, to the chair, to sleep and back
 * again, with arrivals, Timer, the locker's steam or the clock opening the next phase. During the
 * doze OfferDrop may raise Murdering, which holds the phase while Drop follows its own MurderPhase
 * by the time of the protagonist's clip. Past the end hour or on an alarm, EndEvent winds it up
 * from whatever phase it was in.
 */
#include "social/events/rinaka_pool_event_script.h"

#include "crime/bodies/ragdoll_script.h"
#include "engine/animation/animation.h"
#include "engine/input/input.h"
#include "engine/navigation/mover.h"
#include "engine/navigation/obstacles.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "engine/ui/label.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "school/audio/jukebox_script.h"
#include "school/lockers/tall_locker_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_clothes.h"
#include "school/student/student_day.h"
#include "school/student/student_methods.h"
#include "school/student/student_senses.h"
#include "school/time/clock_script.h"
#include "state/globals/date_globals.h"

namespace zv {
namespace {

using enum SchoolwearType;

enum Stem { kLieDown = 1, kRelax, kDoze, kGetUp, kDrop, kStartled };

constexpr float kArrived = 0.5f;
constexpr float kTurnRate = 10;
// The hours are decimal: 13.375 is 13:22:30, when she wakes, and 13.5 is 13:30, when the event
// ends at the latest.
constexpr float kLieDownSeconds = 5.53333f, kDozeOffSeconds = 10, kWakeUpHour = 13.375f, kRiseSeconds = 5,
                kGetUpSeconds = 4.33333f, kEndHour = 13.5f;
// The drop, by the protagonist's clip.
constexpr float kWeightLeavesHandsAt = 1, kSleepTalkAt = 10, kSplashAt = 14.5f, kSecondSplashAt = 14.833333f;
const Vec3 kSplashTurn{-90, 0, 0};
// Where her hair sits on her head.
const Vec3 kHairOnHead{0, -1.442789f, 0.01900469f};
// The developer key's short cuts, in metres along x.
constexpr float kNearLocker = -1, kZelvireNearLocker = -2;
constexpr float kRivalByChair = 1, kZelvireByChair = 2, kWeightByChair = 3;
constexpr float kShortWait = 60, kLongWait = 600;

}  // namespace

void RinakaPoolEventScript::Start() {
    KeepForToday(EventDay);
}

void RinakaPoolEventScript::Update() {
    if (Phase == kSetUp) {
        ++Frame;
        if (Present(RivalID) && Clock->Period == SchoolPeriod::Lunch) SetUp();
        return;
    }
    DeveloperKey();
    RunPhase();
    // RunPhase ends the event when she has changed back; the steps below would otherwise work on a
    // finished one.
    if (!IsEnabled()) return;
    OfferDrop();
    if (Murdering) Drop();
    if (Clock->HourTime > kEndHour || Facet<StudentSenses>(Rival).Alarmed) {
        EndEvent();
        return;
    }
    Hear(true, false);
    if (!VoiceClip) EventSubtitle->Text.clear();
}

void RinakaPoolEventScript::SetUp() {
    Rival = StudentManager->Students[RivalID];
    // Her voice and her hearing are measured from her.
    Epicenter = Facet<Behaviour>(Rival).GetNode();
    StudentScript& rival = *Rival;
    Facet<StudentBody>(rival).CharacterAnimation->AlwaysAnimate = true;
    Facet<StudentMethods>(rival).Stride(Facet<StudentClips>(rival).WalkAnim);
    Facet<StudentMethods>(rival).HeadFor(StudentManager->ChangeSpot);
    Facet<StudentMethods>(rival).StartMover();
    HideAll({Facet<StudentBody>(rival).Pen, Facet<StudentBody>(rival).SmartPhone});
    Facet<StudentDay>(rival).Routine = false;
    Facet<StudentDay>(rival).InEvent = true;
    Facet<StudentBody>(rival).Prompt->Hide();
    Facet<StudentBody>(rival).Prompt->SetEnabled(false);
    Phase = kToLocker;
}

void RinakaPoolEventScript::DeveloperKey() {
    if (!Input::Pressed(Key::Space)) return;
    Node& rival = Facet<Behaviour>(Rival).GetNode();
    Node& zelvire = Facet<Behaviour>(Zelvire).GetNode();
    const auto put = [](Node& node, const Node& from, float x) { node.SetPosition(from.Position() + kRight * x); };
    if (Phase == kToLocker) {
        put(zelvire, *StudentManager->ChangeSpot, kZelvireNearLocker);
        put(rival, *StudentManager->ChangeSpot, kNearLocker);
    } else if (Phase == kToChair) {
        put(rival, *Location[kChair], kRivalByChair);
        put(zelvire, *Location[kChair], kZelvireByChair);
        put(*Weight, *Location[kChair], kWeightByChair);
    } else if (Phase == kRelaxing || Phase == kWaking) {
        Timer += kShortWait;
    } else if (Phase == kDozing) {
        Timer += kLongWait;
    }
}

void RinakaPoolEventScript::RunPhase() {
    StudentScript& rival = *Rival;
    // Relies on the phases from kLyingDown to kWaking being in order and unbroken. kGettingUp is
    // beyond the range, so the chair no longer holds her as she rises.
    if (Phase >= kLyingDown && Phase <= kWaking) {
        // She keeps to her deck chair, whatever has nudged her.
        Facet<StudentMethods>(rival).SettleAt(*Location[kChair]);
    }
    switch (Phase) {
        case kToLocker:
            ChangeAt(Swimsuit, kChanging);
            break;
        case kChanging:
            // She stays at the locker until the steam's countdown is over, and then it is freed
            // before she leaves, so another student can take it.
            if (StudentManager->CommunalLocker->SteamCountdown) return;
            StudentManager->CommunalLocker->Student = nullptr;
            Facet<StudentMethods>(rival).HeadFor(Location[kChair]);
            Facet<StudentMethods>(rival).Stride(Facet<StudentClips>(rival).WalkAnim);
            Facet<StudentMethods>(rival).StartMover();
            Phase = kToChair;
            break;
        case kToChair:
            if (!IsWithin(rival, kArrived)) return;
            Facet<StudentMethods>(rival).StopMover();
            Speak(1);
            Pose(kLieDown, true);
            KeepHair(false);
            Phase = kLyingDown;
            break;
        case kLyingDown:
            if (!TimerPassed(Timer, kLieDownSeconds)) return;
            Pose(kRelax);
            // The next phase waits on the same Timer, and a leftover 5.5 s would shorten its 10 s
            // to about 4.5.
            Timer = 0;
            Phase = kRelaxing;
            break;
        case kRelaxing:
            if (!TimerPassed(Timer, kDozeOffSeconds)) return;
            Speak(2);
            Pose(kDoze);
            Facet<StudentBody>(rival).Ragdoll->Zs->SetActive(true);
            Timer = 0;
            Phase = kDozing;
            break;
        case kDozing:
            if (Murdering) return;
            Timer += Time::Delta();
            if (Clock->HourTime <= kWakeUpHour) return;
            Speak(3);
            Pose(kRelax);
            Prompt->Hide();
            Prompt->GetNode().SetActive(false);
            Facet<StudentBody>(rival).Ragdoll->Zs->SetActive(false);
            Timer = 0;
            Phase = kWaking;
            break;
        case kWaking:
            if (!TimerPassed(Timer, kRiseSeconds)) return;
            Speak(4);
            Pose(kGetUp);
            Timer = 0;
            Phase = kGettingUp;
            break;
        case kGettingUp:
            if (!TimerPassed(Timer, kGetUpSeconds)) return;
            KeepHair(true);
            Facet<StudentMethods>(rival).HeadFor(StudentManager->ChangeSpot);
            Facet<StudentMethods>(rival).Stride(Facet<StudentClips>(rival).WalkAnim);
            Facet<StudentMethods>(rival).StartMover();
            Phase = kBackToLocker;
            break;
        case kBackToLocker:
            ChangeAt(Uniform, kChangingBack);
            break;
        default:
            if (StudentManager->CommunalLocker->SteamCountdown) return;
            StudentManager->CommunalLocker->Student = nullptr;
            EndEvent();
            break;
    }
}

// Called on each frame of both walks to the locker. If somebody is using it she idles there with
// Phase unchanged and tries again next frame; once it is free she claims it, changes under the
// steam and moves on to next.
void RinakaPoolEventScript::ChangeAt(SchoolwearType outfit, int next) {
    StudentScript& rival = *Rival;
    if (!IsWithin(rival, kArrived)) return;
    TallLockerScript& locker = *StudentManager->CommunalLocker;
    if (locker.Student) {
        Facet<StudentBody>(rival).CharacterAnimation->CrossFade(Facet<StudentClips>(rival).IdleAnim);
        return;
    }
    locker.Student = Rival;
    locker.Open = true;
    locker.SpawnSteam();
    Facet<StudentClothes>(rival).Schoolwear = outfit;
    Phase = next;
}

void RinakaPoolEventScript::Speak(int line) {
    Play(SpeechClip[line], Facet<StudentMethods>(Rival).Position() + kUp * kEventMouth);
    ShowLine(SpeechText[line]);
}

// Body and hair play clips of the same stem so they move as one; the hair part is skipped for a
// model without the separate hair node. With restart the clip begins at its start instead of being
// blended in.
void RinakaPoolEventScript::Pose(int stem, bool restart) {
    const std::string body = "f02_" + EventAnim[stem];
    if (restart) {
        Facet<StudentBody>(Rival).CharacterAnimation->Restart(body);
    } else {
        Facet<StudentBody>(Rival).CharacterAnimation->CrossFade(body);
    }
    if (Facet<StudentBody>(Rival).RinakaHair)
        Facet<StudentBody>(Rival).RinakaHair->Get<Animation>()->CrossFade("Hair_" + EventAnim[stem]);
}

// Hands the hair over between her head and its own clips. Off the head it hangs from her root at
// zero, where the Hair_ clips can move it, and the two side pieces are switched off; on the head
// they come back on. Each call sets the full pose, so repeating it, as EndEvent may, changes
// nothing.
void RinakaPoolEventScript::KeepHair(bool on_head) {
    StudentScript& rival = *Rival;
    if (!Facet<StudentBody>(rival).RinakaHair) return;
    Node& hair = *Facet<StudentBody>(rival).RinakaHair;
    if (on_head) {
        hair.Get<Animation>()->Stop();
        hair.SetParent(Facet<StudentBody>(rival).Head, Keep::LocalPose);
        hair.SetLocalPosition(kHairOnHead);
    } else {
        hair.SetParent(Facet<Behaviour>(rival).GetNode(), Keep::LocalPose);
        hair.SetLocalPosition(kZero);
    }
    hair.SetLocalEulerAngles(kZero).SetLocalScale(1.0f);
    for (const Ref<Node>& physics : {Facet<StudentBody>(rival).RinakaHairL, Facet<StudentBody>(rival).RinakaHairR}) {
        if (physics) physics->SetActive(on_head);
    }
}

void RinakaPoolEventScript::OfferDrop() {
    if (Phase != kDozing) return;
    const Ref<PickUpScript> held = Facet<ZelvireHands>(Zelvire).PickUp;
    // Decided afresh each frame of the doze, so putting the weight down takes the offer back.
    Prompt->SetEnabled(held && held->Weight);
    if (!Prompt->Fired()) return;
    Prompt->Hide();
    Prompt->GetNode().SetActive(false);
    // Holds the doze in RunPhase and makes Update call Drop from this frame on; the prompt is
    // already gone, so it happens once.
    Murdering = true;
    Facet<ZelvireActions>(Zelvire).CanMove = false;
    Facet<StudentBody>(Rival).Ragdoll->Zs->SetActive(false);
    Facet<ZelvireRig>(Zelvire).CharacterAnimation->CrossFade("f02_" + EventAnim[kDrop]);
    Pose(kStartled);
}

void RinakaPoolEventScript::Drop() {
    Node& zelvire = Facet<Behaviour>(Zelvire).GetNode();
    const Node& spot = *Location[kDropSpot];
    Facet<ZelvireMethods>(Zelvire).MoveTowardsTarget(spot.Position());
    zelvire.EaseRotation(spot.Rotation(), kTurnRate);

    // The body clip's own time is the drop's clock, so the weight, line and splashes stay in step
    // with it even if it slows.
    const ClipState& drop = (*Facet<ZelvireRig>(Zelvire).CharacterAnimation)["f02_" + EventAnim[kDrop]];
    // The parent tells whether the weight has changed over, so the block runs once. Her hands are
    // emptied before the holder takes it, so that they no longer have a claim on it.
    if (drop.Time > kWeightLeavesHandsAt && Weight->Parent() != Location[kWeightHolder]) {
        Facet<ZelvireMethods>(Zelvire).EmptyHands();
        // From here its clip carries it, not its body.
        Weight->Get<Rigidbody>()->SetKinematic(true);
        Weight->Get<Collider>()->SetEnabled(false);
        Weight->Get<PickUpScript>()->Prompt->Withdraw();
        Weight->Get<PickUpScript>()->SetEnabled(false);
        Weight->SetParent(Location[kWeightHolder], Keep::LocalPose);
        Weight->SetLocalPosition(kZero).SetLocalEulerAngles(kZero);
        // Its clip starts at the body's present time: if the frame lands at 1.03 s the weight
        // begins at 1.03 too, not at 0.
        Weight->Get<Animation>()->Restart("Weight_" + EventAnim[kDrop], 0).Time = drop.Time;
    }
    // MurderPhase rises by one step a frame at most. After a long frame ending at 15 s, the line,
    // the splash and the second splash still come in order, on three frames, while the clip lasts.
    if (MurderPhase == kBeforeLine && drop.Time > kSleepTalkAt) {
        Speak(kDrop);
        ++MurderPhase;
    } else if (MurderPhase == kBeforeSplash && drop.Time > kSplashAt) {
        Instantiate(*BigSplash, Location[kSplashPoint]->Position(), Euler(kSplashTurn));
        ++MurderPhase;
    } else if (MurderPhase == kBeforeSecondSplash && drop.Time > kSecondSplashAt) {
        Instantiate(*BigSplash, Location[kSplashPoint]->Position(), Euler(kSplashTurn));
        ++MurderPhase;
    }
    if (!drop.Finished()) return;
    Facet<ZelvireActions>(Zelvire).CanMove = true;
    Murdering = false;
}

// Clears the locker just when it is hers; another student may be changing there when the event is
// broken off.
void RinakaPoolEventScript::FreeLocker() {
    TallLockerScript& locker = *StudentManager->CommunalLocker;
    if (locker.Student == Rival) locker.Student = nullptr;
}

void RinakaPoolEventScript::EndEvent() {
    LogInfo("Rinaka's pool event has ended.");
    // She is null until SetUp has run, and then there is nothing to give back.
    if (Rival) {
        StudentScript& rival = *Rival;
        GiveBack(rival);
        Facet<StudentBody>(rival).Ragdoll->Zs->SetActive(false);
        Facet<StudentBody>(rival).Obstacle->SetEnabled(false);
        KeepHair(true);
        // The event may stop while she is in her swimsuit, so the uniform is put back whatever the
        // phase.
        Facet<StudentClothes>(rival).Schoolwear = Uniform;
        Facet<StudentMethods>(rival).ChangeSchoolwear();
        FreeLocker();
    }
    // Its drop is over with it.
    Prompt->Withdraw();
    // Broken off in the middle of the drop, she would be left without control.
    if (Murdering) {
        Murdering = false;
        Facet<ZelvireActions>(Zelvire).CanMove = true;
    }
    Finish();
    Jukebox->Dip = 1;
}

}  // namespace zv
