/*
 * Turns the stick and the summed mouse movement into a segment of the shown ring, and a press on
 * that segment into the next step of the conversation. Choices that lead to speech set an
 * interaction and a timer on her or on the target student and close the wheel; the others swap the
 * ring through its flags or open a window. Aiming and choosing read the target student from her
 * hands, so one must be set while the wheel is shown. Ending the conversation clears that target,
 * hides the wheel and resets the ring flags together.
 */
#include "social/talk/dialogue_wheel_script.h"
#include "social/tasks/task_rules.h"

#include <span>

#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "home/phone/pause_screen_script.h"
#include "home/profiles/student_daro_menu_script.h"
#include "player/camera/shoulder_camera_script.h"
#include "player/items/inventory_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_interaction_type.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_school.h"
#include "school/love/love_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "school/student/student_school.h"
#include "school/student/student_talk.h"
#include "school/time/clock_script.h"
#include "social/clubs/club_manager_script.h"
#include "social/love/appearance_window_script.h"
#include "social/subtitles/subtitle_script.h"
#include "social/talk/club_phases.h"
#include "state/globals/club_globals.h"
#include "state/globals/player_globals.h"
#include "state/globals/task_globals.h"

namespace zv {
namespace {

using Hers = ZelvireInteractionType;
using Theirs = StudentInteractionType;

constexpr float kAimedScale = 1.3f;
constexpr float kStickThreshold = 0.5f;
constexpr float kPointerThreshold = 10;
// The pointer stops one unit past its threshold, so a small pull back lets go of a segment: from
// 11, a move of 2 leaves 9, which no longer exceeds 10.
constexpr float kPointerLimit = 11;
/// An exchange that lasts as long as its line.
constexpr float kUntimed = 100;
constexpr float kActivityFromHour = 17;
constexpr float kActivityUntilHour = 17.5f;

/// One way of aiming at a segment, for a stick or the pointer, each with its own threshold.
struct AimRule {
    int Segment;
    bool (*Points)(const Vec2& aim, float threshold);
};

bool PointsUp(const Vec2& a, float t) {
    return a.y > t && std::abs(a.x) < t;
}

bool PointsDown(const Vec2& a, float t) {
    return a.y < -t && std::abs(a.x) < t;
}

// Later rules win, so a stick and the resting pointer can contradict each other.
constexpr AimRule kSixRules[] = {
    {2, [](const Vec2& a, float t) { return a.y > 0 && a.x > t; }},
    {3, [](const Vec2& a, float t) { return a.y < 0 && a.x > t; }},
    {4, PointsDown},
    {5, [](const Vec2& a, float t) { return a.y < 0 && a.x < -t; }},
    {6, [](const Vec2& a, float t) { return a.y > 0 && a.x < -t; }},
};
// The sides must be level within the threshold here, while the six-segment rules split each side
// into an upper and a lower half.
constexpr AimRule kFourRules[] = {
    {2, [](const Vec2& a, float t) { return std::abs(a.y) < t && a.x > t; }},
    {3, PointsDown},
    {4, [](const Vec2& a, float t) { return std::abs(a.y) < t && a.x < -t; }},
};

/// The segment aimed at; `Selected` when no rule holds.
int SegmentAimed(int selected, const Vec2& stick, const Vec2& pointer, bool four_segments) {
    const auto holds = [&](const AimRule& rule) {
        return rule.Points(stick, kStickThreshold) || rule.Points(pointer, kPointerThreshold);
    };
    // A centred stick drops the old choice, and the pointer may then pick again below. A stick
    // that is pushed but fits no rule keeps the old choice, as at (0.6, 0.6) on the four-segment
    // ring.
    if (std::abs(stick.x) < kStickThreshold && std::abs(stick.y) < kStickThreshold) selected = 0;
    if (holds({1, PointsUp})) selected = 1;
    const std::span<const AimRule> rules = four_segments ? std::span<const AimRule>(kFourRules) : kSixRules;
    // With the stick straight up and the pointer at (11, 5), segment 1 is set above and then
    // replaced by 2.
    for (const AimRule& rule : rules)
        if (holds(rule)) selected = rule.Segment;
    return selected;
}

void Close(DialogueWheelScript& wheel) {
    wheel.Impatience->SetFill(0);
    wheel.Show = false;
}

// The line is hers, so the interaction and timer go on her motion and the student's own are left
// alone.
void LetHerSpeak(DialogueWheelScript& wheel, Hers interaction, float seconds) {
    Facet<ZelvireMotion>(wheel.Zelvire).Interaction = interaction;
    Facet<ZelvireMotion>(wheel.Zelvire).TalkTimer = seconds;
    Close(wheel);
}

/// She speaks once she has picked someone from her phone.
void PickThenSpeak(DialogueWheelScript& wheel, bool StudentDaroMenuScript::*mode, Hers interaction) {
    StudentDaroMenuScript& list = *wheel.PauseScreen->StudentDaroMenu;
    // The mode is raised before the picker opens, so that OpenPicker already runs with it set.
    list.*mode = true;
    list.OpenPicker();
    LetHerSpeak(wheel, interaction, 3);
}

// Returns the student so that the caller can set the phase of the exchange. The default timer of
// 100 only holds the exchange open until the spoken line puts its own length there.
StudentScript& LetThemSpeak(DialogueWheelScript& wheel, Theirs interaction, float seconds = kUntimed) {
    StudentScript& student = *Facet<ZelvireHands>(wheel.Zelvire).TargetStudent;
    Facet<StudentTalk>(student).Interaction = interaction;
    Facet<StudentTalk>(student).TalkTimer = seconds;
    Close(wheel);
    return student;
}

// The same segment serves two purposes. A student who isn't yet a friend is asked about a task; a
// friend, which a student becomes by having a finished task reported, is asked about love.
void AskAboutTaskOrLove(DialogueWheelScript& wheel) {
    if (!PlayerGlobals::GetStudentFriend(
            Facet<StudentIdentity>(Facet<ZelvireHands>(wheel.Zelvire).TargetStudent).StudentID)) {
        wheel.CheckTaskCompletion();
        StudentScript& student = LetThemSpeak(wheel, Theirs::GivingTask);
        // Only a task not yet begun moves to its first line; a later phase is kept, so the talk
        // resumes where the task stands.
        if (Facet<StudentTalk>(student).TaskPhase == 0) Facet<StudentTalk>(student).TaskPhase = 1;
    } else if (wheel.LoveManager->SuitorProgress != 0) {
        // The wheel stays open, and the flag brings up the love ring on the next frame.
        wheel.Matchmaking = true;
    } else {
        PickThenSpeak(wheel, &StudentDaroMenuScript::MatchMaking, Hers::NamingCrush);
    }
}

void Take(DialogueWheelScript& wheel, MainOption option) {
    switch (option) {
        case MainOption::Apologize:
            return LetHerSpeak(wheel, Hers::Apologizing, 3);
        case MainOption::Compliment:
            return LetHerSpeak(wheel, Hers::Compliment, 3);
        case MainOption::Gossip:
            return PickThenSpeak(wheel, &StudentDaroMenuScript::Gossiping, Hers::Gossip);
        case MainOption::Goodbye:
            return LetHerSpeak(wheel, Hers::Bye, 2);
        case MainOption::Task:
            return AskAboutTaskOrLove(wheel);
        case MainOption::Favors:
            // No line is spoken, so the wheel isn't closed; only the ring changes.
            wheel.AskingFavor = true;
    }
}

void Take(DialogueWheelScript& wheel, FavorOption option) {
    switch (option) {
        case FavorOption::Follow:
            return LetHerSpeak(wheel, Hers::FollowMe, 3);
        case FavorOption::GoAway:
            return LetHerSpeak(wheel, Hers::GoAway, 3);
        case FavorOption::Distract:
            return PickThenSpeak(wheel, &StudentDaroMenuScript::Distracting, Hers::DistractThem);
        case FavorOption::Back:
            wheel.AskingFavor = false;
    }
}

// Only hides the wheel. The target student and the matchmaking flag stay, so showing the wheel
// again brings back the love ring.
void OpenAppearanceWindow(DialogueWheelScript& wheel) {
    wheel.AppearanceWindow->Open();
    wheel.Show = false;
}

void Take(DialogueWheelScript& wheel, LoveOption option) {
    switch (option) {
        case LoveOption::Appearance:
            return OpenAppearanceWindow(wheel);
        case LoveOption::Court:
            return LetHerSpeak(wheel, Hers::Court, 5);
        case LoveOption::Confess:
            return LetHerSpeak(wheel, Hers::Confess, 5);
        case LoveOption::Back:
            wheel.Matchmaking = false;
    }
}

// The first reason that applies wins: someone who once quit this club and now belongs to another
// gets 4, not 5. The grudge is checked before its flag is read at the end.
int JoinPhase(ClubManagerScript& clubs, ClubType club) {
    clubs.CheckGrudge(club);
    if (ClubGlobals::GetQuitClub(club)) return club_phase::kOnceQuit;
    if (ClubGlobals::Club != ClubType::None) return club_phase::kInAnotherClub;
    return clubs.ClubGrudge ? club_phase::kGrudge : club_phase::kOffer;
}

// Both ends of the half hour count as in time: 16.9 gives 4, 17 and 17.5 give 1, and 17.6 gives 5.
int ActivityPhase(float hour) {
    return hour < kActivityFromHour    ? club_phase::kTooEarly
           : hour > kActivityUntilHour ? club_phase::kTooLate
                                       : club_phase::kOffer;
}

void Take(DialogueWheelScript& wheel, ClubOption option) {
    const StudentScript& leader = *Facet<ZelvireHands>(wheel.Zelvire).TargetStudent;
    const ClubType club = Facet<StudentIdentity>(leader).Club;
    if (option == ClubOption::Daro) Facet<StudentTalk>(LetThemSpeak(wheel, Theirs::ClubDaro)).ClubPhase = 1;
    if (option == ClubOption::Join)
        Facet<StudentTalk>(LetThemSpeak(wheel, Theirs::ClubJoin)).ClubPhase =
            JoinPhase(*Facet<StudentSchool>(leader).ClubManager, club);
    if (option == ClubOption::Quit)
        Facet<StudentTalk>(LetThemSpeak(wheel, Theirs::ClubQuit)).ClubPhase = club_phase::kOffer;
    if (option == ClubOption::Activity)
        Facet<StudentTalk>(LetThemSpeak(wheel, Theirs::ClubActivity)).ClubPhase = ActivityPhase(wheel.Clock->HourTime);
    // The farewell lasts as long as this club's own clip, so the timer comes from the subtitle
    // instead of the default.
    if (option == ClubOption::Goodbye) {
        LetThemSpeak(wheel, Theirs::ClubBye,
                     Facet<ZelvireSchool>(wheel.Zelvire)
                         .Subtitle->ClipLength(SubtitleType::ClubFarewell, static_cast<int>(club)));
    }
}

}  // namespace

void DialogueWheelScript::Start() {
    GetNode().SetLocalScale(0);
    Panel->SetEnabled(false);
}

const WheelRing& DialogueWheelScript::ShownRing() const {
    return ClubLeader ? Club : AskingFavor ? Favors : Matchmaking ? Love : Interaction;
}

void DialogueWheelScript::Update() {
    if (!Show) {
        // Shrinking goes on until the scale is 0.1 or less. Start then snaps it to zero and
        // disables the panel, which also keeps this branch from running again while the wheel is
        // hidden.
        if (GetNode().LocalScale().x > 0.1f) {
            GetNode().EaseLocalScale(kZero);
        } else if (Panel->IsEnabled()) {
            Start();
        }
        // Nothing below may run while hidden, because aiming dereferences the target student and
        // End has set that to null.
        return;
    }

    Panel->SetEnabled(true);
    GetNode().EaseLocalScale(kOne);
    const WheelRing& shown = ShownRing();
    for (const WheelRing* ring : {&Interaction, &Favors, &Club, &Love})
        ring->Root->EaseLocalScale(ring == &shown ? kOne : kZero);
    // Aiming comes before the press is read, so a press acts on the segment aimed at in this same
    // frame.
    Aim(shown);
    // The six-segment ring and the four-segment ring both follow the aim, so a ring that opens is already aimed.
    for (const WheelRing* ring : {ClubLeader ? &Club : &Interaction, Matchmaking ? &Love : &Favors}) {
        for (int segment = 1; segment <= ring->Count(); ++segment) {
            ring->Segment[segment]->EaseLocalScale(segment == Selected ? Vec3(kAimedScale, kAimedScale, 1) : kOne);
        }
    }
    // The upper bound matters after a change of ring. Favors is segment 6, and a stick still held
    // at (-0.7, 0.6) fits no rule of the four-segment ring, so 6 would be kept and index past its
    // lists.
    if (Input::Pressed(Button::A) && Selected >= 1 && Selected <= shown.Count()) Choose(shown);
}

void DialogueWheelScript::Aim(const WheelRing& ring) {
    mouse_delta_ = glm::clamp(mouse_delta_ + Vec2(Input::Value(Axis::MouseX), Input::Value(Axis::MouseY)),
                              -kPointerLimit, kPointerLimit);
    const Vec2 stick(Input::Value(Axis::Horizontal), Input::Value(Axis::Vertical));
    const int before = Selected;
    Selected = SegmentAimed(Selected, stick, mouse_delta_, ring.Count() == 4);
    // Coming back to the centre is silent; only landing on a different segment makes a sound.
    if (Selected != before && Selected != 0) PlaySound("ui_move");

    const StudentScript& student = *Facet<ZelvireHands>(Zelvire).TargetStudent;
    const bool about_love = &ring == &Interaction && Selected == static_cast<int>(MainOption::Task) &&
                            PlayerGlobals::GetStudentFriend(Facet<StudentIdentity>(student).StudentID);
    // A segment kept from a larger ring has no text here, so the label then stays as it was.
    if (ring.Text.HasIndex(Selected)) CenterLabel->Text = about_love ? "Love" : ring.Text[Selected];
}

// Back has the value 3 in both the favour and the love options, so one test serves both rings.
void DialogueWheelScript::Choose(const WheelRing& ring) {
    // Going back from the favours or love is never refused.
    const bool back = (&ring == &Favors || &ring == &Love) && Selected == static_cast<int>(FavorOption::Back);
    const bool open = back || ring.IsOpen(Selected);
    PlaySound(open ? "ui_accept" : "ui_refuse");
    if (!open) return;
    // The ring is told by its address, which Take can't change by switching flags, so at most one
    // of these four runs.
    if (&ring == &Club) Take(*this, static_cast<ClubOption>(Selected));
    if (&ring == &Favors) Take(*this, static_cast<FavorOption>(Selected));
    if (&ring == &Love) Take(*this, static_cast<LoveOption>(Selected));
    if (&ring == &Interaction) Take(*this, static_cast<MainOption>(Selected));
}

void DialogueWheelScript::End() {
    // Takes the student and clears the target in one step, so a second call skips the student and
    // only repeats the resets below.
    if (const Ref<StudentScript> student = std::exchange(Facet<ZelvireHands>(Zelvire).TargetStudent, nullptr)) {
        Facet<StudentTalk>(student).Interaction = Theirs::Idle;
        Facet<StudentTalk>(student).WaitTimer = 1;
        Facet<StudentTalk>(student).Waiting = true;
        // This gives the student a new destination, so an exchange that sends the student
        // elsewhere must do so after End.
        if (Facet<Behaviour>(student).IsEnabled()) Facet<StudentMethods>(student).HeadForBlock();
        Facet<StudentSchool>(student).ShoulderCamera->OverShoulder = false;
    }
    Facet<ZelvireSchool>(Zelvire).Subtitle->Label->Text.clear();
    AskingFavor = Matchmaking = ClubLeader = Show = false;
}

// Needs the target student, so it is called before anything ends the conversation. It takes the
// cigarettes from her inventory once that one student's task is done.
void DialogueWheelScript::CheckTaskCompletion() {
    const int id = Facet<StudentIdentity>(Facet<ZelvireHands>(Zelvire).TargetStudent).StudentID;
    if (id == kSmokerID && TaskGlobals::GetTaskStatus(id) == kTaskDone)
        Facet<ZelvireSchool>(Zelvire).Inventory->Cigs = false;
}

}  // namespace zv
