/*
 * Runs one student's locker from the offer of a note to the end of its reading. Firing the prompt
 * opens the note window and stops game time; the window writes its result (MeetID, MeetTime,
 * Success, NoteLeft) straight into this script. The owner starts reading when its routine brings
 * it near, and Read plays the scene against Timer until the clip ends. Finish then returns the
 * student to its routine or sends it to the meeting.
 */
#include "social/listening/note_locker_script.h"

#include "engine/animation/animation.h"
#include "engine/navigation/mover.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/image_effects.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_day.h"
#include "school/student/student_methods.h"
#include "school/student/student_school.h"
#include "school/time/clock_script.h"
#include "social/listening/note_window_script.h"
#include "social/subtitles/subtitle_type.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace {

constexpr float kOwnerNear = 1;
constexpr float kReadingReach = 2;
// The schedule steps in which the owner passes its locker.
constexpr int kMorningStep = 2, kEveningStep = 7;

constexpr std::string_view kKeepAnim = "f02_keepNote_00", kTossAnim = "f02_tossNote_00";
constexpr std::string_view kLockerKeepAnim = "lockerKeepNote", kLockerTossAnim = "lockerTossNote";

// Moments of the reading, in seconds.
constexpr float kNoteInHand = 4.6666665f;
constexpr float kTossShrink = 11.666667f, kBallThrown = 13.333333f, kKeepShrink = 12.833333f;
constexpr float kFindsNote = 2.3333333f, kTossLine = 9.666667f, kKeepLine = 10.166667f;
constexpr float kLineSeconds = 3;
enum Line { kFindLine = 1, kTossed, kKept };

const Vec3 kNoteInHandPosition{-0.06f, -0.01f, 0}, kNoteInHandAngles{-75, -90, 180}, kNoteInHandScale{0.1f, 0.2f, 1};
constexpr float kCrumpledAt = 0.1f;
const Vec3 kThrow{100, 100, 0};

float HorizontalDistance(const Vec3& a, const Vec3& b) {
    return Distance(Flat(a), Flat(b));
}

// Eases the note towards nothing by a share of what is left, which by itself only creeps up on
// zero. With snap it vanishes once x is down to 0.1; the note in the hand starts at 0.1, so a
// tossed one is gone on its first step.
void Shrink(Node& note, bool snap) {
    note.SetLocalScale(Lerp(note.LocalScale(), Vec3(0), Time::Delta()));
    if (snap && note.LocalScale().x <= kCrumpledAt) note.SetLocalScale(Vec3(0));
}

}  // namespace

void NoteLockerScript::Start() {
    if (StudentGlobals::GetStudentDead(LockerOwner)) GetNode().SetActive(false);
}

void NoteLockerScript::Update() {
    if (!Student) Student = StudentManager->Students[LockerOwner];
    // With nobody to read it, a note would wait for ever.
    if (!Student) {
        if (Prompt->IsEnabled()) Prompt->Withdraw();
        return;
    }
    OfferPrompt();
    if (Prompt->Fired()) OpenWindow();
    if (NoteLeft && !CheckingNote && ComesToRead()) StartReading();
    if (CheckingNote) Read();
}

void NoteLockerScript::OfferPrompt() {
    const float owner_away = HorizontalDistance(Facet<StudentMethods>(Student).Position(), Locker->Position());
    const bool armed = Facet<ZelvireMethods>(Zelvire).Armed();
    // An owner exactly 1 away changes nothing, as both tests are strict. CanLeaveNote guards only
    // the switching on, so whoever clears it must withdraw the prompt too, as HandOver does.
    if (Prompt->IsEnabled()) {
        if (owner_away < kOwnerNear || armed) Prompt->Withdraw();
    } else if (CanLeaveNote && owner_away > kOwnerNear && !armed) {
        Prompt->SetEnabled(true);
    }
}

void NoteLockerScript::OpenWindow() {
    NoteWindowScript& window = *NoteWindow;
    window.NoteLocker = *this;
    // Prompts step in game time, which is about to stand still.
    Prompt->Hide();
    Facet<ZelvireScreen>(Zelvire).Blur->SetEnabled(true);
    window.GetNode().SetActive(true);
    window.Show = true;
    Facet<ZelvireActions>(Zelvire).CanMove = false;
    Facet<ZelvireScreen>(Zelvire).HUD->SetAlpha(0);
    PromptBar->Open({.A = "Confirm", .B = "Cancel", .UpDown = "Select"});
    // NoteWindowScript::Exit undoes the blur, the movement lock, the hidden HUD and the stopped
    // time; a change made here needs its counterpart there.
    Time::SetScale(0);
}

bool NoteLockerScript::ComesToRead() const {
    const StudentDay& day = Facet<StudentDay>(Student);
    return day.Routine && (day.Phase == kMorningStep || day.Phase == kEveningStep) && !day.InEvent &&
           Distance(Facet<StudentMethods>(Student).Position(), Locker->Position()) < kReadingReach;
}

void NoteLockerScript::StartReading() {
    Animation& animation = *Facet<StudentBody>(Student).CharacterAnimation;
    animation.AlwaysAnimate = true;
    animation.CrossFade(Success ? kKeepAnim : kTossAnim);
    Locker->Get<Animation>()->Play(Success ? kLockerKeepAnim : kLockerTossAnim);
    Facet<StudentMethods>(Student).StopMover();
    StudentDay& day = Facet<StudentDay>(Student);
    // With Routine off and InEvent on, ComesToRead no longer holds. Finish has to turn both back,
    // or the student would stay out of its routine.
    day.Routine = false;
    day.CheckingNote = day.InEvent = CheckingNote = true;
}

void NoteLockerScript::Read() {
    Timer += Time::Delta();
    const Node& spot = *Facet<StudentDay>(Student).MyLocker;
    Facet<StudentMethods>(Student).MoveTowardsTarget(spot.Position());
    Facet<Behaviour>(Student).GetNode().EaseRotation(spot.Rotation());

    Animation& animation = *Facet<StudentBody>(Student).CharacterAnimation;
    const Node& hand = *Facet<StudentBody>(Student).LeftHand;
    // The empty NewNote lets this happen once. The note hangs from the hand, so its offsets are
    // local and it follows the clip.
    if (Timer > kNoteInHand && !NewNote) {
        NewNote = Instantiate(*Note, hand.Position(), hand.Rotation(), Facet<StudentBody>(Student).LeftHand)
                      .SetLocalPosition(kNoteInHandPosition)
                      .SetLocalEulerAngles(kNoteInHandAngles)
                      .SetLocalScale(kNoteInHandScale);
    }
    if (!Success) {
        if (Timer > kTossShrink && NewNote) Shrink(*NewNote, true);
        if (Timer > kBallThrown && !NewBall) {
            NewBall = Instantiate(*Ball, hand.Position(), hand.Rotation());
            NewBall->Get<Rigidbody>()->AddRelativeForce(kThrow);
            ++Phase;
        }
    } else if (Timer > kKeepShrink && NewNote) {
        Shrink(*NewNote, false);
    }

    // Phase lets each line through once: 1 waits for 2.33 s, 2 for 10.17 s with a kept note or
    // 9.67 s with a tossed one, and from 3 on nothing more is said.
    if (Phase == 1 && Timer > kFindsNote) {
        Facet<StudentMethods>(Student).Say(SubtitleType::NoteReaction, kFindLine, kLineSeconds);
        ++Phase;
    } else if (Phase == 2 && Timer > (Success ? kKeepLine : kTossLine)) {
        Facet<StudentMethods>(Student).Say(SubtitleType::NoteReaction, Success ? kKept : kTossed, kLineSeconds);
        ++Phase;
    }

    if (!animation.Finished(Success ? kKeepAnim : kTossAnim)) return;
    // Must come before Finish, which compares the clock with the MeetTime set here.
    if (Success) DetermineSchedule();
    Finish();
}

void NoteLockerScript::Finish() {
    StudentDay& day = Facet<StudentDay>(Student);
    // If the hour has already passed, the owner goes at once: a note for 7.5 whose reading ends at
    // 7.6 sends it off now, while at 7.4 the spot and time stay stored in StudentDay.
    if (Success && Facet<StudentSchool>(Student).Clock->HourTime > day.MeetTime) {
        Facet<StudentMethods>(Student).HeadFor(day.MeetSpot);
        Facet<StudentMethods>(Student).StartMover();
        day.Meeting = true;
        day.MeetTime = 0;
    }
    Animation& animation = *Facet<StudentBody>(Student).CharacterAnimation;
    animation.CrossFade(Facet<StudentClips>(Student).IdleAnim);
    animation.AlwaysAnimate = false;
    day.CheckingNote = day.InEvent = false;
    day.DistanceToDestination = 100;
    day.Routine = true;
    // Clearing NoteLeft keeps the same note from being read again on the next frame. CanLeaveNote
    // stays as the window set it.
    CheckingNote = NoteLeft = false;
    ++Phase;
}

void NoteLockerScript::DetermineSchedule() {
    StudentDay& day = Facet<StudentDay>(Student);
    // MeetID is the row picked in the note window, 1 to 10, so MeetSpots needs entries up to index
    // 10, in the same order as the window's Locations.
    day.MeetSpot = MeetSpots[MeetID];
    day.MeetTime = MeetTime;
}

}  // namespace zv
