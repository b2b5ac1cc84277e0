#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/array.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "school/fwd.h"
#include "state/enums.h"

namespace zv {

class SpyScript;

/// A line is heard in full within the first distance and not at all beyond the second.
inline constexpr float kEventVoiceNear = 5, kEventVoiceFar = 10;
/// Over a speaker's feet, where her voice comes from.
inline constexpr float kEventMouth = 1.5f;

/// Where a scheduled event stands, as the driver reports it.
enum class EventStatus { Idle, Armed, Running, Over };

/// A scene of the week that takes students out of their day at a set hour and gives them back in `EndEvent`.
class EventScript : public Behaviour {
public:
    WIRED(StudentManagerScript, StudentManager);
    WIRED(ZelvireScript, Zelvire);
    WIRED(ClockScript, Clock);
    /// Its own, so that two events of one hour don't fight over its size.
    WIRED(Label, EventSubtitle);
    /// The talk now playing, on a node of its own; empty when none.
    Ref<Node> VoiceClip;
    float Timer = 0;
    float Distance = 0;

    /// Lets its people go back to their day; the event does not start again today.
    virtual void EndEvent() = 0;
    virtual EventStatus Status() const = 0;
    /// The step its phase machine is at.
    virtual int CurrentPhase() const = 0;

protected:
    /// Stops the talk that is playing, if any.
    void Hush();
    Vec3 ZelvirePosition() const;
    void HideSubtitle();
    void ShowLine(std::string_view line);
};

/// The tests that may keep an event from taking its student, or end it; each event names its own set.
enum EventTest : unsigned {
    kNeedsRoutine = 1U << 0,
    kNotDistracted = 1U << 1,
    kNotTalking = 1U << 2,
    kNotMeeting = 1U << 3,
    kNotAlarmed = 1U << 4,
    kNeedsIndoors = 1U << 5,
    kNotWitness = 1U << 6,
    kNotSplashed = 1U << 7,
    kNotDying = 1U << 8,
    kNeedsAlive = 1U << 9,
};

/// Whether every test of the set holds for her.
bool Passes(const StudentScript& student, unsigned tests);
/// Whether she is within `reach` of her destination now. Her own `DistanceToDestination` is measured in her steps,
/// and a frame may have none, so it can still hold the distance to the place she was sent away from.
bool IsWithin(const StudentScript& student, float reach);

/// What taking a student out of her day does besides marking her as held.
struct Taking {
    /// Where she walks to; empty keeps her schedule's destination.
    Ref<Node> Location;
    bool Private = true;
    bool CanTalk = true;
    bool HidePrompt = true;
    bool StopParticles = true;
    /// After she stops following the protagonist, whether her mover walks on.
    bool MoveOn = true;
};

/// What giving her back to her day does besides clearing her held marks.
struct Release {
    bool CanTalk = false;
    /// Her mover's speed; zero leaves it.
    float MoverSpeed = 1;
};

/// The event with one student, or two, picked by id, whose lines, clips and clips of motion go by the phase.
class StudentEventScript : public EventScript {
public:
    Ref<StudentScript> EventStudent;
    int EventStudentID = 0;
    Array<AudioClip> EventClip;
    Array<std::string> EventSpeech, EventAnim;
    bool EventActive = false, EventCheck = false, EventOver = false;
    float EventTime = 7;
    int EventPhase = 1;
    DayOfWeek EventDay = DayOfWeek::Monday;
    float CurrentClipLength = 0;

    EventStatus Status() const override;
    int CurrentPhase() const override { return EventPhase; }

protected:
    /// The first of the three day checks: armed only on its day.
    void ArmForToday();
    /// The second: switched off on any other day. Tells whether it is its day.
    bool KeepForToday();
    /// Whether the school clock may move the event on this frame.
    bool ClockRuns() const;
    /// The student with that id, if she is at school.
    Ref<StudentScript> StudentWithID(int id) const;
    /// The taking step's first tests, made `EventStudent`: past the start hour, the student with that id if she is at
    /// school and passes the tests, or none. One who has seen a murder loses the event for today.
    Ref<StudentScript> DueStudent(int id, unsigned tests);
    /// Takes her out of her day; she stops following the protagonist if she was.
    void Take(StudentScript& student, const Taking& taking);
    /// Sends her to a spot and measures how far she has to go at once, so that a step which waits for her to arrive
    /// does not take her for there before her first step.
    void Send(StudentScript& student, Ref<Node> spot);
    /// Her mover has stopped within her target distance of her destination.
    bool Arrived(const StudentScript& student) const;
    /// Gives her back to her schedule's destination, and refreshes the prompts.
    void GiveBack(StudentScript& student, const Release& release = {});
    /// Starts line `line` at her mouth, `raise` metres over her feet, and shows its subtitle.
    void Speak(int line, float raise = 1);
    void Speak(int line, const Vec3& at);
    /// Cross-fades her to `EventAnim[index]`.
    void Act(int index, float fade = 0.3f);
    /// Whether her `EventAnim[index]` has played past its length.
    bool Played(int index) const;
    /// Full size at 5 metres or nearer, nothing from 10.
    void ScaleSubtitle(float distance);
    /// Ends the phase that waited on `Timer`.
    void NextPhase();
    /// Whether it has taken its student today.
    bool Taken() const { return taken_; }

private:
    /// Whether it has taken its student today, which tells an event that is over from one that was never armed.
    bool taken_ = false;
};

/// The event of Ravoza and a rival, heard from one point: its subtitles follow a clock of their own.
class RivalEventScript : public EventScript {
public:
    Ref<StudentScript> Ravoza, Rival;
    int RivalID = 11;
    Array<Ref<Node>> Location;
    /// Where the talk is heard from.
    Ref<Node> Epicenter;
    Array<std::string> SpeechText;
    Array<float> SpeechTime;
    int SpeechPhase = 1;
    int Phase = 0;
    int Frame = 0;
    float Scale = 0;
    Ref<Node> AlarmDisc;
    Ref<SpyScript> Spy;

    EventStatus Status() const override;
    int CurrentPhase() const override { return Phase; }

protected:
    /// Switches itself off on any other day. Tells whether it is its day.
    bool KeepForToday(DayOfWeek day);
    /// Phase 0's wait: true from the second frame on while the student with that id is at school, about and alive.
    bool Present(int id) const;
    /// Takes one of the two off their day for the event.
    void Take(StudentScript& student);
    /// Shows each line once the event's clock has passed its time.
    void ShowTimedLines();
    /// Starts the talk at a point; it is mute while she is more than 2 metres below it.
    Node& Play(const AudioClip& clip, const Vec3& at);
    /// An alarm disc at her that makes nobody scream.
    void RaiseQuietAlarm();
    /// How well she hears the talk from the epicentre; sets the subtitle's size, the voice's volume and her
    /// eavesdropping, and dips the music when asked.
    void Hear(bool dips_music, bool eavesdrops);
    /// Gives one of the two back to their day; an alarmed one is left standing for the alarm to take over.
    void GiveBack(StudentScript& student);
    /// Ends the spying, empties the subtitle, refreshes the prompts and switches the event off.
    void Finish();

private:
    bool started_below_ = false;
};

/// The subtitle's size for the student form: 1 at 5 metres or nearer, falling to 0 at 10.
float NearSubtitleScale(float distance);
/// The hearing of the rival form: 1 at 4 metres or nearer, falling to 0 at 19.
float HearingScale(float distance);
/// The size a line is shown at for a scale from those two: it shrinks with distance, but while it is heard at all it
/// stays large enough to read.
float LegibleSubtitleScale(float scale);

}  // namespace zv
