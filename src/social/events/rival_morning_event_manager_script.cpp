/*
 * Stages a recorded talk between two students. Phase 0 waits until both are present and puts them
 * in their places, phase 1 holds for a second, and phase 2 shows the timed lines until the talk is
 * over, class begins or one of them is alarmed. Each of these endings goes through EndEvent, which
 * gives back whichever students were taken.
 */
#include "social/events/rival_morning_event_manager_script.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "player/prompts/prompt_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_ids.h"
#include "school/student/student_methods.h"
#include "school/student/student_senses.h"
#include "school/time/clock_script.h"
#include "social/listening/spy_script.h"

namespace zv {
namespace {

constexpr float kFirstWords = 1;
constexpr float kMouth = 1.5f;
constexpr std::string_view kRinakaTalk = "f02_Monday_1", kRavozaTalk = "Monday_1";

}  // namespace

void RivalMorningEventManagerScript::Start() {
    KeepForToday(DayOfWeek::Monday);
}

void RivalMorningEventManagerScript::Update() {
    if (Phase == 0) {
        ++Frame;
        // Either of them may be away today; then there is no talk to wait for but the door's.
        if (Present(kRavozaID) && Present(kRinakaID)) SetUp();
        return;
    }
    Timer += Time::Delta();
    if (Phase == 1) {
        if (Timer > kFirstWords) StartTalk();
        return;
    }
    Talk();
}

void RivalMorningEventManagerScript::SetUp() {
    Ravoza = StudentManager->Students[kRavozaID];
    Rival = StudentManager->Students[kRinakaID];
    Place(*Ravoza, *Location[1]);
    Place(*Rival, *Location[2]);
    Spy->Prompt->SetEnabled(true);
    Phase = 1;
}

// Play rather than CrossFade, as she is moved to the spot at once and has no earlier pose to blend
// from there. The mover is stopped so that she stays.
void RivalMorningEventManagerScript::Place(StudentScript& student, const Node& place) {
    Take(student);
    Facet<StudentBody>(student).CharacterAnimation->Play(Facet<StudentClips>(student).IdleAnim);
    Facet<Behaviour>(student).GetNode().SetPosition(place.Position());
    Facet<Behaviour>(student).GetNode().SetRotation(place.Rotation());
    Facet<StudentMethods>(student).StopMover();
}

void RivalMorningEventManagerScript::StartTalk() {
    PlayClip(SpeechClip, Epicenter->Position() + kUp * kMouth);
    Facet<StudentBody>(Rival).CharacterAnimation->CrossFade(kRinakaTalk);
    Facet<StudentBody>(Ravoza).CharacterAnimation->CrossFade(kRavozaTalk);
    // Phase 2 counts from the start of the recording. Without the reset Timer would enter it at
    // just over 1, the wait already spent in phase 1.
    Timer = 0;
    Phase = 2;
}

void RivalMorningEventManagerScript::Talk() {
    // Keeps the voice in step with game time: at a time scale of 0.5 it plays at half speed.
    if (VoiceClip) VoiceClip->Get<AudioSource>()->Pitch = Time::Scale();
    if (SpeechPhase < SpeechTime.Size()) {
        ShowTimedLines();
    } else if (Facet<StudentBody>(Rival).CharacterAnimation->Finished(kRinakaTalk)) {
        // After the last timed line the scene still waits for Rinaka's clip to finish; Ravoza's is
        // not consulted.
        return EndEvent();
    }
    if (Clock->Period >= SchoolPeriod::MorningClass) return EndEvent();
    if (Facet<StudentSenses>(Ravoza).Alarmed || Facet<StudentSenses>(Rival).Alarmed) {
        RaiseQuietAlarm();
        return EndEvent();
    }
    Hear(false, true);
}

void RivalMorningEventManagerScript::PlayClip(const AudioClip& clip, const Vec3& position) {
    Play(clip, position);
}

void RivalMorningEventManagerScript::EndEvent() {
    // The door may end it before either of them has been taken.
    if (Ravoza) GiveBack(*Ravoza);
    if (Rival) GiveBack(*Rival);
    Finish();
}

}  // namespace zv
