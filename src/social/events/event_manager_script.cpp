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
#include "school/student/student_script.h"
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

void EventManagerScript::Start() {
    ArmForToday();
    InterruptZone->SetActive(false);
    NoteLocker->Prompt->SetEnabled(true);
    NoteLocker->CanLeaveNote = true;
}

void EventManagerScript::Update() {
    if (EventCheck && ClockRuns()) TakeStudents();
    if (EventActive) Converse();
}

void EventManagerScript::TakeStudents() {
    constexpr int kIDs[] = {0, kFriendID, kRivalID};
    for (const int n : {1, 2}) {
        if (!EventStudent[n]) {
            EventStudent[n] = StudentWithID(kIDs[n]);
        } else if (!EventStudent[n]->Alive()) {
            EventCheck = false;
            SetEnabled(false);
            return;
        }
    }
    if (Clock->HourTime <= kStartHour || !EventStudent[1] || !EventStudent[2]) return;
    // They leave class together for lunch; the friend walking is the sign.
    if (!EventStudent[1]->Pathfinding->CanMove) return;
    for (const int n : {1, 2}) {
        StudentScript& student = *EventStudent[n];
        student.HeadFor(EventLocation[n]);
        student.EventManager = *this;
        student.InEvent = true;
    }
    EventCheck = false;
    EventActive = true;
}

void EventManagerScript::Converse() {
    if (Interrupted()) return EndEvent();
    if (Arriving()) return;
    if (!InterruptZone->IsActiveSelf()) InterruptZone->SetActive(true);
    const float distance = glm::distance(ZelvirePosition(), Speaker().Position());
    if (!Spoken) return SpeakStep();
    if (ZelvirePosition().z > 0) {
        ListenToStep(distance);
        if (!EventActive) return;
    }
    OverhearSecret(distance);
}

bool EventManagerScript::Interrupted() const {
    const StudentScript& first = *EventStudent[1];
    const StudentScript& rival = *EventStudent[2];
    return Clock->HourTime > kEndHour || first.WitnessedCorpse || rival.WitnessedCorpse || first.Dying || rival.Dying ||
           rival.Splashed;
}

bool EventManagerScript::Arriving() {
    bool moving = false;
    for (const int n : {1, 2}) {
        StudentScript& student = *EventStudent[n];
        if (student.Pathfinding->CanMove) {
            moving = true;
        } else if (!student.Private) {
            student.CharacterAnimation->CrossFade(student.IdleAnim);
            student.Private = true;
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
    speaker.CharacterAnimation->CrossFade(EventAnim[EventPhase]);
    if (glm::distance(ZelvirePosition(), speaker.Position()) < kEventVoiceFar) ShowLine(EventSpeech[EventPhase]);
    Hush();
    VoiceClip = AudioClipPlayer::Play(EventClip[EventPhase], speaker.Position() + kUp * kEventMouth, kEventVoiceNear,
                                      kEventVoiceFar, ZelvirePosition().y);
    CurrentClipLength = EventClip[EventPhase].Length();
    Spoken = true;
}

void EventManagerScript::ListenToStep(float distance) {
    Timer += Time::Delta();
    if (Timer > CurrentClipLength) EventSubtitle->Text.clear();
    Distance = distance;
    Scale = OnTheirFloor() ? NearSubtitleScale(distance) : 0;
    EventSubtitle->GetNode().SetLocalScale(Scale);

    StudentScript& speaker = Speaker();
    if (speaker.CharacterAnimation->Finished(EventAnim[EventPhase]))
        speaker.CharacterAnimation->CrossFade(speaker.IdleAnim);
    if (Timer > CurrentClipLength + kAfterLine) AdvanceStep();
}

void EventManagerScript::AdvanceStep() {
    Spoken = false;
    NextPhase();
    if (EventPhase == kTopicStep)
        Facet<ZelvireSchool>(Zelvire).NotificationManager->LearnOpinion(kFamilyTopic, kRivalID);
    if (EventPhase == EventSpeech.Size()) EndEvent();
}

void EventManagerScript::OverhearSecret(float distance) {
    if (!OnTheirFloor() || distance >= kSecretReach || EventPhase != kSecretStep || EventGlobals::Event1) return;
    Facet<ZelvireSchool>(Zelvire).NotificationManager->DisplayNotification(NotificationType::Daro);
    EventGlobals::Event1 = true;
}

bool EventManagerScript::OnTheirFloor() const {
    return ZelvirePosition().y >= EventStudent[1]->Position().y - kBelowTheirFloor;
}

void EventManagerScript::EndEvent() {
    Hush();
    for (const int n : {1, 2}) {
        if (!EventStudent[n]) continue;
        StudentScript& student = *EventStudent[n];
        student.HeadForBlock();
        student.EventManager = nullptr;
        student.InEvent = student.Private = false;
    }
    if (!StudentManager->Stop) StudentManager->UpdateStudents();
    InterruptZone->SetActive(false);
    Facet<ZelvireState>(Zelvire).Trespassing = false;
    EventSubtitle->Text.clear();
    EventCheck = EventActive = false;
}

}  // namespace zv
