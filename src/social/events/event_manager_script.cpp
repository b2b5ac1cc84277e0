/*
 * Stages a two-person lunch talk that the protagonist can overhear. Update first waits to take
 * both students, then runs the talk step by step: SpeakStep starts a line, ListenToStep times it,
 * and AdvanceStep moves EventPhase on until the lines run out. EventCheck and EventActive tell
 * which half is running, and Spoken separates starting a line from listening to it. A running talk
 * closes through EndEvent, which undoes what taking the pair has set.
 */
#include "social/events/event_manager_script.h"

#include "engine/animation/animation.h"
#include "engine/navigation/mover.h"
#include "engine/scripting.h"
#include "engine/ui/label.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_state.h"
#include "school/audio/audio_clip_player.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_day.h"
#include "school/student/student_fate.h"
#include "school/student/student_methods.h"
#include "school/student/student_mishaps.h"
#include "school/student/student_witness.h"
#include "school/time/clock_script.h"
#include "social/listening/note_locker_script.h"
#include "social/notifications/notification_manager_script.h"
#include "state/globals/date_globals.h"
#include "state/globals/event_globals.h"

namespace zv {
namespace {

constexpr float kStartHour = 13.01f, kEndHour = 13.5f;
constexpr int kFamilyTopic = 22;
// The step at which she learns the topic, and the one that tells the secret.
constexpr int kTopicStep = 4, kSecretStep = 7;
constexpr float kBelowTheirFloor = 1;
constexpr float kAfterLine = 1;
constexpr float kSecretReach = 5;

}  // namespace

// The note locker is opened whatever the day; only EventCheck depends on the weekday.
void EventManagerScript::Start() {
    ArmForToday();
    InterruptZone->SetActive(false);
    NoteLocker->Prompt->SetEnabled(true);
    NoteLocker->CanLeaveNote = true;
}

void EventManagerScript::Update() {
    // A stopped clock holds back only the taking; a talk already running goes on.
    if (EventCheck && ClockRuns()) TakeStudents();
    if (EventActive) Converse();
}

void EventManagerScript::TakeStudents() {
    // Slot 0 is filler, so that n picks the same person here, in EventStudent and in
    // EventLocation.
    constexpr int kIDs[] = {0, kFriendID, kRivalID};
    for (const int n : {1, 2}) {
        // A slot is filled on the first frame its student is found, and she is tested for life on
        // later ones. A death before the talk calls it off for the day.
        if (!EventStudent[n]) {
            EventStudent[n] = StudentWithID(kIDs[n]);
        } else if (!Facet<StudentMethods>(EventStudent[n]).Alive()) {
            EventCheck = false;
            SetEnabled(false);
            return;
        }
    }
    // A missing student leaves the event armed, to be tried again on the next frame.
    if (Clock->HourTime <= kStartHour || !EventStudent[1] || !EventStudent[2]) return;
    // They leave class together for lunch; the friend walking is the sign.
    if (!Facet<StudentBody>(EventStudent[1]).Pathfinding->CanMove) return;
    for (const int n : {1, 2}) {
        StudentScript& student = *EventStudent[n];
        Facet<StudentMethods>(student).HeadFor(EventLocation[n]);
        Facet<StudentDay>(student).EventManager = *this;
        Facet<StudentDay>(student).InEvent = true;
    }
    EventCheck = false;
    EventActive = true;
}

void EventManagerScript::Converse() {
    // Tested before the arrival, so that a pair still on the way can be released too.
    if (Interrupted()) return EndEvent();
    if (Arriving()) return;
    if (!InterruptZone->IsActiveSelf()) InterruptZone->SetActive(true);
    const float distance = glm::distance(ZelvirePosition(), Facet<StudentMethods>(Speaker()).Position());
    if (!Spoken) return SpeakStep();
    // While her z is 0 or less, Timer stands still and the step holds.
    if (ZelvirePosition().z > 0) {
        ListenToStep(distance);
        if (!EventActive) return;
    }
    OverhearSecret(distance);
}

bool EventManagerScript::Interrupted() const {
    const StudentScript& first = *EventStudent[1];
    const StudentScript& rival = *EventStudent[2];
    return Clock->HourTime > kEndHour || Facet<StudentWitness>(first).WitnessedCorpse ||
           Facet<StudentWitness>(rival).WitnessedCorpse || Facet<StudentFate>(first).Dying ||
           Facet<StudentFate>(rival).Dying || Facet<StudentMishaps>(rival).Splashed;
}

// Private doubles as the mark that a student has settled, so the idle clip and the refresh come
// once for each. The talk waits until both movers have stopped.
bool EventManagerScript::Arriving() {
    bool moving = false;
    for (const int n : {1, 2}) {
        StudentScript& student = *EventStudent[n];
        if (Facet<StudentBody>(student).Pathfinding->CanMove) {
            moving = true;
        } else if (!Facet<StudentDay>(student).Private) {
            Facet<StudentBody>(student).CharacterAnimation->CrossFade(Facet<StudentClips>(student).IdleAnim);
            Facet<StudentDay>(student).Private = true;
            StudentManager->UpdateStudents();
        }
    }
    return moving;
}

StudentScript& EventManagerScript::Speaker() const {
    return *EventStudent[EventSpeaker[EventPhase]];
}

void EventManagerScript::SpeakStep() {
    StudentScript& speaker = Speaker();
    Facet<StudentBody>(speaker).CharacterAnimation->CrossFade(EventAnim[EventPhase]);
    // Only the text depends on her being within 10 metres as the line starts; the clip is played
    // either way.
    if (glm::distance(ZelvirePosition(), Facet<StudentMethods>(speaker).Position()) < kEventVoiceFar)
        ShowLine(EventSpeech[EventPhase]);
    Hush();
    VoiceClip =
        AudioClipPlayer::Play(EventClip[EventPhase], Facet<StudentMethods>(speaker).Position() + kUp * kEventMouth,
                              kEventVoiceNear, kEventVoiceFar, ZelvirePosition().y);
    CurrentClipLength = EventClip[EventPhase].Length();
    Spoken = true;
}

// With a clip of 4 seconds, the text goes after 4 and the step after 5. At 8 metres on their floor
// the scale is 0.4, shown as 0.5.
void EventManagerScript::ListenToStep(float distance) {
    Timer += Time::Delta();
    if (Timer > CurrentClipLength) EventSubtitle->Text.clear();
    Distance = distance;
    Scale = OnTheirFloor() ? NearSubtitleScale(distance) : 0;
    EventSubtitle->GetNode().SetLocalScale(LegibleSubtitleScale(Scale));

    StudentScript& speaker = Speaker();
    if (Facet<StudentBody>(speaker).CharacterAnimation->Finished(EventAnim[EventPhase]))
        Facet<StudentBody>(speaker).CharacterAnimation->CrossFade(Facet<StudentClips>(speaker).IdleAnim);
    if (Timer > CurrentClipLength + kAfterLine) AdvanceStep();
}

// The step moves on before the tests, so the topic is learned as step 4 is entered. Steps count
// from 1: with 9 entries in EventSpeech, steps 1 to 8 are spoken and reaching 9 ends the event.
void EventManagerScript::AdvanceStep() {
    Spoken = false;
    NextPhase();
    if (EventPhase == kTopicStep)
        Facet<ZelvireSchool>(Zelvire).NotificationManager->LearnOpinion(kFamilyTopic, kRivalID);
    if (EventPhase == EventSpeech.Size()) EndEvent();
}

void EventManagerScript::OverhearSecret(float distance) {
    // Event1 keeps the notification from repeating on every frame of the step.
    if (!OnTheirFloor() || distance >= kSecretReach || EventPhase != kSecretStep || EventGlobals::Event1) return;
    Facet<ZelvireSchool>(Zelvire).NotificationManager->DisplayNotification(NotificationType::Daro);
    EventGlobals::Event1 = true;
}

bool EventManagerScript::OnTheirFloor() const {
    return ZelvirePosition().y >= Facet<StudentMethods>(EventStudent[1]).Position().y - kBelowTheirFloor;
}

void EventManagerScript::EndEvent() {
    Hush();
    for (const int n : {1, 2}) {
        // A slot can still be empty if the event is ended before both were found.
        if (!EventStudent[n]) continue;
        StudentScript& student = *EventStudent[n];
        Facet<StudentMethods>(student).HeadForBlock();
        Facet<StudentDay>(student).EventManager = nullptr;
        Facet<StudentDay>(student).InEvent = Facet<StudentDay>(student).Private = false;
    }
    if (!StudentManager->Stop) StudentManager->UpdateStudents();
    InterruptZone->SetActive(false);
    Facet<ZelvireState>(Zelvire).Trespassing = false;
    EventSubtitle->Text.clear();
    // With both off on its own day, Status reports the event as over.
    EventCheck = EventActive = false;
}

}  // namespace zv
