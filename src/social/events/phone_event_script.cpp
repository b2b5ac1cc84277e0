/*
 * Runs a phone call as numbered phases and, apart from that, keeps a phone's charm upright.
 * PhoneEventScript waits for its time window, takes the student, and steps through RunPhase only
 * while she stands still: she answers, runs to the talking spot, and there the subtitles follow
 * the playing time of one long voice clip. Update checks for interruptions before each step, and
 * EndEvent clears up both after an interruption and after the last line. PhoneCharmScript only
 * marks its pose as stale each frame and leaves the turning to ApplyPose, which is called when the
 * pose is needed.
 */
#include "social/events/phone_event_script.h"

#include "crime/cleaning/pouring.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/mover.h"
#include "engine/scripting.h"
#include "engine/ui/label.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_school.h"
#include "school/audio/audio_clip_player.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_day.h"
#include "school/student/student_fate.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "school/time/clock_script.h"
#include "social/notifications/notification_manager_script.h"
#include "state/globals/conversation_globals.h"
#include "state/globals/event_globals.h"
#include "state/globals/home_globals.h"

namespace zv {
namespace {

// She takes the call from 7:30, and drops it at 8:00 wherever it stands.
constexpr float kDefaultTime = 7.5f, kWindow = 0.5f;
// Both count from the start of the event, since phase 1 passes its running Timer on to phase 2.
constexpr float kPhoneOut = 1.5f, kAnswer = 3;
constexpr float kArrived = 0.5f;
constexpr float kRunSpeed = 4;
// Near enough to make out the words of the call.
constexpr float kOverhearing = 5;
// The phase in which she says what she thinks, between the call's seventh and eighth lines.
constexpr int kOpinionPhase = 11;
constexpr int kTopicMoney = 25;

// Failing one of these only puts the call off: TryToTake asks again on the next frame until the
// window closes.
constexpr unsigned kTakingTests = kNeedsRoutine | kNotDistracted | kNotTalking | kNotMeeting | kNeedsIndoors;
// Failing one of these while the call runs ends it at once.
constexpr unsigned kRunningTests = kNotWitness | kNotSplashed | kNotAlarmed | kNotDying | kNeedsAlive;

// The phase that shows each line of the call.
constexpr int kFirstCallPhase = 5, kLastCallPhase = 12, kCallPhaseToLine = 3;
static_assert(kFirstCallPhase - kCallPhaseToLine == PhoneEventScript::kFirstCallLine);
static_assert(kLastCallPhase - kCallPhaseToLine == PhoneEventScript::kLastCallLine);

}  // namespace

PhoneEventScript::PhoneEventScript() {
    EventStudentID = kVivedaID;
    EventTime = kDefaultTime;
    EventDay = DayOfWeek::Monday;
}

void PhoneEventScript::Start() {
    ArmForToday();
    if (HomeGlobals::LateForSchool || StudentManager->ZelvireLate) SetEnabled(false);
}

void PhoneEventScript::Update() {
    if (ClockRuns() && EventCheck) TryToTake();
    if (!EventActive) return;

    StudentScript& student = *EventStudent;
    Mover& mover = *Facet<StudentBody>(student).Pathfinding;
    // Her arrival is noticed before the test of CanMove below, so that the next phase can begin as
    // soon as she stops.
    if (Facet<StudentDay>(student).DistanceToDestination < kArrived) Facet<StudentMethods>(student).StopMover();
    if (Interrupted()) return EndEvent();
    if (mover.CanMove) return;

    RunPhase();
    // RunPhase may have ended the event and given her back, so nothing more may be done with her
    // in this frame.
    if (!EventActive) return;
    ScaleSubtitle(
        glm::distance(Facet<Behaviour>(*Zelvire).GetNode().Position(), Facet<StudentMethods>(student).Position()));
    if (Distance < kOverhearing && EventPhase == kOpinionPhase && !EventGlobals::Event2) Overhear();
}

void PhoneEventScript::TryToTake() {
    // The closing time is tested first, so a student who was busy for the whole half hour is given
    // up and the script switched off.
    if (Clock->HourTime > EventTime + kWindow) return SetEnabled(false);
    if (Clock->HourTime <= EventTime) return;
    const Ref<StudentScript> found = StudentWithID(EventStudentID);
    // Another event that still holds her, such as her cooking before half past seven, lets her go first.
    if (!found || !Passes(*found, kTakingTests) || Facet<StudentDay>(found).InEvent) return;
    // Unlike the tests above, having witnessed something isn't waited out: the call is dropped for
    // good.
    if (!Passes(*found, kNotWitness)) return SetEnabled(false);

    EventStudent = found;
    StudentDay& day = Facet<StudentDay>(found);
    day.PhoneEvent = this;
    // Her location is the destination she already has at this point of her day, so she takes the
    // call there without a detour.
    Take(*found, {.Location = day.Destinations[day.Phase], .CanTalk = false});
}

bool PhoneEventScript::Interrupted() const {
    return Clock->HourTime > EventTime + kWindow || !Passes(*EventStudent, kRunningTests);
}

void PhoneEventScript::RunPhase() {
    StudentScript& student = *EventStudent;
    switch (EventPhase) {
        case 1:
            Timer += Time::Delta();
            Act(0);
            Speak(0, 0.0f);
            // A bare step forward that leaves Timer running, as kPhoneOut and kAnswer count on.
            ++EventPhase;
            return;
        case 2: {
            Timer += Time::Delta();
            StudentBody& body = Facet<StudentBody>(student);
            if (Timer > kPhoneOut) {
                const bool rinaka = Facet<StudentIdentity>(student).StudentID == kRinakaID;
                (rinaka ? body.SmartPhone : body.Phone)->SetActive(true);
            }
            if (Timer <= kAnswer) return;
            Speak(1, 0.0f);
            NextPhase();
            return;
        }
        case 3:
            // She hears the opening line out before she starts to run.
            if (!TimerPassed(Timer, CurrentClipLength)) return;
            Facet<StudentBody>(student).CharacterAnimation->CrossFade(Facet<StudentClips>(student).RunAnim);
            Facet<StudentMethods>(student).HeadFor(EventLocation);
            Facet<StudentMethods>(student).StartMover(kRunSpeed);
            // Measured afresh only on her next step; until then she is not there yet.
            Facet<StudentDay>(student).DistanceToDestination = kFarAway;
            EventSubtitle->Text.clear();
            NextPhase();
            return;
        case 4:
            // Reached only once she has stopped at the talking spot, so the pour spot doesn't open
            // while she is still running.
            DumpPoint->SetEnabled(true);
            Act(kCallClip);
            Hush();
            VoiceClip = AudioClipPlayer::Play(EventClip[kCallClip], Facet<StudentMethods>(student).Position(),
                                              kEventVoiceNear, kEventVoiceFar);
            CurrentClipLength = EventClip[kCallClip].Length();
            ++EventPhase;
            return;
        default:
            if (EventPhase <= kLastCallPhase) return FollowCall();
            // After the last line has been shown, the event stays open until the voice has
            // finished.
            if (Played(kCallClip)) EndEvent();
    }
}

void PhoneEventScript::FollowCall() {
    // Without a voice there is no time to follow, so the phase stands still and the end of the
    // window closes the event.
    if (!VoiceClip) return;
    AudioSource& voice = *VoiceClip->Get<AudioSource>();
    // The voice runs at the speed of the game, so the call keeps its length in game time.
    voice.Pitch = Time::Scale();
    // The talking keeps in step with the voice, at any speed of the game.
    (*Facet<StudentBody>(EventStudent).CharacterAnimation)[EventAnim[kCallClip]].Time = voice.Time();
    const int line = EventPhase - kCallPhaseToLine;
    if (voice.Time() <= SpeechTimes[line]) return;
    ShowLine(EventSpeech[line]);
    ++EventPhase;
}

void PhoneEventScript::Overhear() {
    // Set first, since this is the mark that Update tests before calling here again.
    EventGlobals::Event2 = true;
    NotificationManagerScript& notices = *Facet<ZelvireSchool>(Zelvire).NotificationManager;
    notices.DisplayNotification(NotificationType::Daro);
    ConversationGlobals::SetTopicDiscovered(kTopicMoney, true);
    notices.DisplayNotification(NotificationType::Topic);
    notices.DisplayNotification(NotificationType::Opinion);
    ConversationGlobals::SetTopicLearnedByStudent(kTopicMoney, EventStudentID, true);
}

void PhoneEventScript::EndEvent() {
    LogInfo("Rinaka's phone event ended.");
    // The student is released only if she was taken, but the flags at the end are cleared in
    // either case.
    if (!EventOver && EventStudent) {
        StudentScript& student = *EventStudent;
        Hush();
        StudentBody& body = Facet<StudentBody>(student);
        // RunPhase shows one phone or the other depending on who she is, so both are hidden here.
        HideAll({body.SmartPhone, body.Phone});
        Facet<StudentDay>(student).PhoneEvent = nullptr;
        GiveBack(student, {.CanTalk = true});
        DumpPoint->SetEnabled(false);
        // The player may be standing at the pour spot, so its prompt is taken away along with it.
        DumpPoint->Prompt->Withdraw();
    }
    EventActive = EventCheck = false;
}

void PhoneCharmScript::OnCreate() {
    GetNode().SetPoseSource(this);
    const Ref<Animation> figure = GetNode().GetInParent<Animation>();
    // With no animated figure above it, the charm stands in for the figure itself.
    figure_ = figure ? &figure->GetNode() : &GetNode();
    Unsettle();
}

void PhoneCharmScript::OnDestroy() {
    // A source that someone else has set in the meantime is left in place.
    if (GetNode().GetPoseSource() == this) GetNode().SetPoseSource(nullptr);
}

void PhoneCharmScript::LateUpdate() {
    // A charm that is still stale has not been read since it was last marked, so there is nothing
    // to mark again.
    if (!IsStale()) Unsettle();
}

// The figure's own count stands for the charm too, so marking it there sets nothing eager.
void PhoneCharmScript::Unsettle() {
    MarkStale(figure_ ? *figure_ : GetNode());
}

void PhoneCharmScript::ApplyPose() {
    const Vec3 angles = GetNode().EulerAngles();
    // Only the first angle is forced, and the other two stay as the phone gives them: (20, 45, 10)
    // becomes (90, 45, 10). The angles are the world's, so the tilt of the hand doesn't add to
    // them.
    GetNode().SetEulerAngles({90, angles.y, angles.z});
}

}  // namespace zv
