/*
 * Holds what the scheduled events share: pulling a student out of her day, playing lines that fade
 * with the protagonist's distance, and giving her back. The student form finds its student in
 * DueStudent, marks her in Take, and goes by EventPhase and Timer until GiveBack. The rival form
 * goes by Phase, plays a talk heard from Epicenter and shows subtitles by a timetable; its
 * GiveBack frees one person and Finish closes the event. In both, the subtitle's text and size are
 * set separately, so a line is seen only while its scale is above zero.
 */
#include "social/events/event_script.h"

#include <cmath>

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/mover.h"
#include "engine/render/particle_system.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "engine/ui/label.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_state.h"
#include "school/audio/audio_clip_player.h"
#include "school/audio/jukebox_script.h"
#include "school/manager/student_manager_script.h"
#include "school/senses/alarm_disc_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_day.h"
#include "school/student/student_fate.h"
#include "school/student/student_methods.h"
#include "school/student/student_mishaps.h"
#include "school/student/student_senses.h"
#include "school/student/student_talk.h"
#include "school/student/student_witness.h"
#include "school/time/clock_script.h"
#include "social/listening/spy_script.h"
#include "social/subtitles/subtitle_type.h"
#include "state/globals/date_globals.h"

namespace zv {
namespace {

// The student form's subtitle fades over the five metres beyond kEventVoiceNear.
constexpr float kSubtitleFade = 0.2f;
// The rival form's talk is heard in full within 4 metres and fades over the next 15.
constexpr float kHearingNear = 4, kHearingFade = 15;
constexpr float kEavesdropping = 5;
constexpr float kLeastLegibleScale = 0.5f;
constexpr float kStopFollowLine = 3;

}  // namespace

// 7 metres gives 0.6, and 2 metres gives 1.6, cut to 1. The early return is needed because the
// absolute value rises again past 10 metres: 12 would give 0.4.
float NearSubtitleScale(float distance) {
    if (distance >= kEventVoiceFar) return 0;
    return std::min(1.0f, std::abs((distance - kEventVoiceFar) * kSubtitleFade));
}

// 10 metres gives 1 - 6/15 = 0.6; nearer than 4 the result passes 1 and is cut. Past 19 the
// absolute value would grow again, so that case returns first.
float HearingScale(float distance) {
    const float t = distance - kHearingNear;
    if (t >= kHearingFade) return 0;
    return std::min(1.0f, std::abs(1 - t / kHearingFade));
}

// 0.1 becomes 0.5, but an exact 0 stays 0, so that an unheard line is hidden.
float LegibleSubtitleScale(float scale) {
    return scale > 0 ? std::max(scale, kLeastLegibleScale) : 0;
}

// A condition counts only if its bit is in tests, so an empty set passes everyone. A new EventTest
// needs its own entry here to have any effect.
bool Passes(const StudentScript& s, unsigned tests) {
    const auto fails = [&](EventTest test, bool failing) { return (tests & test) != 0 && failing; };
    return !(
        fails(kNeedsRoutine, !Facet<StudentDay>(s).Routine) || fails(kNotDistracted, Facet<StudentDay>(s).Distracted) ||
        fails(kNotTalking, Facet<StudentTalk>(s).Talking) || fails(kNotMeeting, Facet<StudentDay>(s).Meeting) ||
        fails(kNotAlarmed, Facet<StudentSenses>(s).Alarmed) || fails(kNeedsIndoors, !Facet<StudentDay>(s).Indoors) ||
        fails(kNotWitness, Facet<StudentWitness>(s).WitnessedMurder) ||
        fails(kNotSplashed, Facet<StudentMishaps>(s).Splashed) || fails(kNotDying, Facet<StudentFate>(s).Dying) ||
        fails(kNeedsAlive, !Facet<StudentMethods>(s).Alive()));
}

bool IsWithin(const StudentScript& student, float reach) {
    return Facet<StudentDay>(student).CurrentDestination->DistanceTo(Facet<StudentMethods>(student).Position()) < reach;
}

Vec3 EventScript::ZelvirePosition() const {
    return Facet<Behaviour>(Zelvire).GetNode().Position();
}

void EventScript::Hush() {
    if (VoiceClip) VoiceClip->Destroy();
    VoiceClip = nullptr;
}

void EventScript::HideSubtitle() {
    EventSubtitle->GetNode().SetLocalScale(0.0f);
}

void EventScript::ShowLine(std::string_view line) {
    EventSubtitle->Text = line;
}

// The student form.

EventStatus StudentEventScript::Status() const {
    if (EventActive) return EventStatus::Running;
    // Switched off while armed (a late arrival, a witness, its window gone), it will never start today.
    if (EventCheck && IsEnabled()) return EventStatus::Armed;
    // ArmForToday leaves the event enabled on other days, which reads as idle; KeepForToday
    // switches it off, which reads as over.
    if (taken_ || !IsEnabled()) return EventStatus::Over;
    // Neither armed nor running on its own day, it was called off.
    return DateGlobals::Weekday == EventDay ? EventStatus::Over : EventStatus::Idle;
}

void StudentEventScript::ArmForToday() {
    HideSubtitle();
    EventCheck = DateGlobals::Weekday == EventDay;
}

// Does not set EventCheck; arming is left to the caller.
bool StudentEventScript::KeepForToday() {
    HideSubtitle();
    if (DateGlobals::Weekday == EventDay) return true;
    SetEnabled(false);
    return false;
}

bool StudentEventScript::ClockRuns() const {
    return !Clock->StopTime;
}

Ref<StudentScript> StudentEventScript::StudentWithID(int id) const {
    return StudentManager->Students[id];
}

void StudentEventScript::Send(StudentScript& student, Ref<Node> spot) {
    Facet<StudentMethods>(student).HeadFor(spot);
    Facet<StudentDay>(student).DistanceToDestination = spot->DistanceTo(Facet<StudentMethods>(student).Position());
}

bool StudentEventScript::Arrived(const StudentScript& student) const {
    return !Facet<StudentBody>(student).Pathfinding->CanMove &&
           Facet<StudentDay>(student).DistanceToDestination <= Facet<StudentDay>(student).TargetDistance;
}

// EventStudent is set even when the tests then fail, so only the returned reference tells whether
// she may be taken. At exactly EventTime it is still too early.
Ref<StudentScript> StudentEventScript::DueStudent(int id, unsigned tests) {
    if (Clock->HourTime <= EventTime) return nullptr;
    EventStudent = StudentWithID(id);
    if (!EventStudent || !Passes(*EventStudent, tests)) return nullptr;
    // A witness gets this far only if tests leaves out kNotWitness; with that bit she is turned
    // away above and the event stays armed.
    if (!Facet<StudentWitness>(EventStudent).WitnessedMurder) return EventStudent;
    SetEnabled(false);
    return nullptr;
}

// Private and CanTalk are changed one way only: a false Private or a true CanTalk in taking leaves
// hers as it was. EventCheck goes off as EventActive goes on, so an event that takes her while
// armed does so once.
void StudentEventScript::Take(StudentScript& student, const Taking& taking) {
    if (taking.Location) Send(student, taking.Location);
    if (taking.StopParticles) {
        Facet<StudentBody>(student).SpeechLines->Stop();
        Facet<StudentBody>(student).Hearts->Stop();
    }
    Facet<StudentDay>(student).InEvent = true;
    if (taking.Private) Facet<StudentDay>(student).Private = true;
    if (!taking.CanTalk) Facet<StudentDay>(student).CanTalk = false;
    if (taking.HidePrompt) Facet<StudentBody>(student).Prompt->Hide();
    EventActive = true;
    EventCheck = false;
    taken_ = true;

    // The rest concerns only a follower: she is freed from the protagonist, gets her routine back
    // and apologises for 3 seconds.
    if (!Facet<StudentTalk>(student).Following) return;
    Facet<StudentBody>(student).Pathfinding->Speed = 1;
    if (taking.MoveOn) Facet<StudentMethods>(student).StartMover();
    Facet<StudentMethods>(student).StopFollowing();
    Facet<StudentDay>(student).Routine = true;
    Facet<StudentMethods>(student).Say(SubtitleType::StopFollowApology, 0, kStopFollowLine);
    Facet<StudentBody>(student).Prompt->SetLabel(kPromptA, "     Talk");
}

// The voice, EventActive and EventPhase are not touched here and stay the caller's concern.
// CanTalk comes back only when release asks for it, which matters if Take turned it off.
void StudentEventScript::GiveBack(StudentScript& student, const Release& release) {
    Facet<StudentMethods>(student).HeadForBlock();
    if (!Facet<StudentFate>(student).Dying) Facet<StudentBody>(student).Prompt->SetEnabled(true);
    if (release.MoverSpeed > 0) Facet<StudentBody>(student).Pathfinding->Speed = release.MoverSpeed;
    Facet<StudentDay>(student).TargetDistance = 1;
    Facet<StudentDay>(student).InEvent = Facet<StudentDay>(student).Private = false;
    if (release.CanTalk) Facet<StudentDay>(student).CanTalk = true;
    EventSubtitle->Text.clear();
    StudentManager->UpdateStudents();
}

void StudentEventScript::Speak(int line, float raise) {
    Speak(line, Facet<StudentMethods>(EventStudent).Position() + kUp * raise);
}

// The index picks from EventClip and EventSpeech alike. Timer is not reset, so a wait against
// CurrentClipLength counts from the last NextPhase.
void StudentEventScript::Speak(int line, const Vec3& at) {
    Hush();
    VoiceClip = AudioClipPlayer::Play(EventClip[line], at, kEventVoiceNear, kEventVoiceFar);
    CurrentClipLength = EventClip[line].Length();
    ShowLine(EventSpeech[line]);
}

// Works on EventStudent, which must be set first. Played with the same index then tells when the
// clip has run out.
void StudentEventScript::Act(int index, float fade) {
    Facet<StudentBody>(EventStudent).CharacterAnimation->CrossFade(EventAnim[index], fade);
}

bool StudentEventScript::Played(int index) const {
    return Facet<StudentBody>(EventStudent).CharacterAnimation->Finished(EventAnim[index]);
}

void StudentEventScript::ScaleSubtitle(float distance) {
    Distance = distance;
    EventSubtitle->GetNode().SetLocalScale(LegibleSubtitleScale(NearSubtitleScale(distance)));
}

void StudentEventScript::NextPhase() {
    ++EventPhase;
    Timer = 0;
}

// The rival form.

EventStatus RivalEventScript::Status() const {
    // A wrong day and a finished event both read as over, because both switch the component off.
    if (!IsEnabled()) return EventStatus::Over;
    return Phase == 0 ? EventStatus::Armed : EventStatus::Running;
}

bool RivalEventScript::KeepForToday(DayOfWeek day) {
    HideSubtitle();
    if (DateGlobals::Weekday == day) return true;
    SetEnabled(false);
    return false;
}

bool RivalEventScript::Present(int id) const {
    const Ref<StudentScript> student = StudentManager->Students[id];
    // A body keeps its node, but dying switches her own component off.
    return Frame > 1 && student && Facet<Behaviour>(student).GetNode().IsActive() &&
           Facet<Behaviour>(student).IsEnabled();
}

// For one who lives and is not alarmed, GiveBack undoes the first three settings. The prompt is
// switched on again in Finish, for Rival.
void RivalEventScript::Take(StudentScript& student) {
    Facet<StudentBody>(student).CharacterAnimation->AlwaysAnimate = true;
    Facet<StudentDay>(student).Routine = false;
    // Left as private as she was: being held here does not make her mind the protagonist's trespassing.
    Facet<StudentDay>(student).InEvent = true;
    Facet<StudentBody>(student).Prompt->Hide();
    Facet<StudentBody>(student).Prompt->SetEnabled(false);
}

// After a long frame several lines can be due at once; the loop runs through them and the latest
// stays. With times 2 and 3 and the clock at 3.5, the second is left showing. SpeechText must
// reach as far as SpeechTime.
void RivalEventScript::ShowTimedLines() {
    while (SpeechPhase < SpeechTime.Size() && Timer > SpeechTime[SpeechPhase]) ShowLine(SpeechText[SpeechPhase++]);
}

Node& RivalEventScript::Play(const AudioClip& clip, const Vec3& at) {
    Hush();
    Node& voice = AudioClipPlayer::Play(clip, at, kEventVoiceNear, kEventVoiceFar, ZelvirePosition().y);
    VoiceClip = voice;
    // Read right after the start, before Hear writes the volume: later, a 0 could also mean that
    // she was merely too far off.
    started_below_ = voice.Get<AudioSource>()->Volume == 0;
    return voice;
}

void RivalEventScript::RaiseQuietAlarm() {
    Instantiate(*AlarmDisc, ZelvirePosition() + kUp).Get<AlarmDiscScript>()->NoScream = true;
}

// At 10 metres the scale is 0.6 and the music's Dip 0.7; within 4 metres Dip reaches 0.5, its
// lowest.
void RivalEventScript::Hear(bool dips_music, bool eavesdrops) {
    Distance = glm::distance(ZelvirePosition(), Epicenter->Position());
    Scale = HearingScale(Distance);
    EventSubtitle->GetNode().SetLocalScale(LegibleSubtitleScale(Scale));
    // A talk that starts below her floor stays mute; one that she was too far off to hear is heard when she comes.
    if (VoiceClip) VoiceClip->Get<AudioSource>()->Volume = started_below_ ? 0 : Scale;
    if (dips_music && Scale > 0) Facet<ZelvireSchool>(Zelvire).Jukebox->Dip = 1 - 0.5f * Scale;
    // Out of earshot her eavesdropping is left alone: she may be at another talk's spot.
    if (eavesdrops && Scale > 0) Facet<ZelvireState>(Zelvire).Eavesdropping = Distance < kEavesdropping;
}

// The held marks are cleared before the tests, so that a body or an alarmed student does not stay
// marked as in the event.
void RivalEventScript::GiveBack(StudentScript& student) {
    Facet<StudentDay>(student).InEvent = Facet<StudentDay>(student).Private = false;
    // A body keeps what dying left it: animated, still, and with no prompt.
    if (Facet<StudentFate>(student).Dying || !Facet<StudentMethods>(student).Alive()) return;
    Facet<StudentBody>(student).CharacterAnimation->AlwaysAnimate = false;
    if (Facet<StudentSenses>(student).Alarmed) return;
    Facet<StudentMethods>(student).HeadForBlock();
    Facet<StudentMethods>(student).StartMover();
    Facet<StudentDay>(student).Routine = true;
}

// Gives nobody back to their day; that takes a GiveBack for each person. Switching the event off
// is what makes Status report it as over.
void RivalEventScript::Finish() {
    Hush();
    if (Rival && !Facet<StudentFate>(Rival).Dying && Facet<StudentMethods>(Rival).Alive())
        Facet<StudentBody>(Rival).Prompt->SetEnabled(true);
    if (!StudentManager->Stop) StudentManager->UpdateStudents();
    if (Spy) {
        Spy->Prompt->Withdraw();
        // The prompt is withdrawn either way, but End is called only for spying that has gone past
        // idle.
        if (Spy->Phase > SpyScript::kIdle) Spy->End();
        Facet<ZelvireState>(Zelvire).Eavesdropping = false;
    }
    EventSubtitle->Text.clear();
    SetEnabled(false);
}

}  // namespace zv
