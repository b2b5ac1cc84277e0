#include "school/senses/alarm_disc_script.h"

#include "crime/bodies/ragdoll_script.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/scripting.h"
#include "player/zelvire/zelvire_script.h"
#include "school/audio/audio_clip_player.h"
#include "school/props/radio_script.h"
#include "school/student/reactions.h"
#include "school/student/student_script.h"

namespace zv {
namespace {

constexpr float kScreamNear = 5;
constexpr float kScreamFar = 10;
constexpr float kScreamVolume = 0.5f;

}  // namespace

void AlarmDiscScript::OnCreate() {
    HearingDisc::OnCreate();
    Spread(GetNode().LocalScale().x);
}

void AlarmDiscScript::Update() {
    if (Frame == 0 && !NoScream) Scream();
    HearingDisc::Update();
}

void AlarmDiscScript::OnTriggerEnter(Collider& other) {
    StudentScript* student = Hearer(other);
    if (!student) return;
    Student = student;
    if (!student->Alive() || student->Dying || student->CheckingNote) return;
    Radio ? CallToRadio(*student) : Startle(*student);
}

void AlarmDiscScript::Scream() {
    const auto& screams = Long ? (Male ? LongMaleScreams : LongFemaleScreams) : (Male ? MaleScreams : FemaleScreams);
    Node& sound = AudioClipPlayer::Play(Random::Pick(screams), GetNode().Position(), kScreamNear, kScreamFar);
    sound.Get<AudioSource>()->Volume = kScreamVolume;
    // Her stab cuts her victim's scream off, whoever else the disc has reached since.
    if (const Ref<StudentScript> screamer = Originator ? Originator : Student) screamer->DeathScream = sound;
}

void AlarmDiscScript::CallToRadio(StudentScript& student) {
    if (student.Nemesis || !IsFreeToLook(student) || !SourceRadio || SourceRadio->Victim) return;
    student.CharacterAnimation->CrossFade(student.LeanAnim);
    student.StopMover();
    student.Radio = SourceRadio;
    student.TurnOffRadio = true;
    student.Routine = false;
    HideAll({student.OccultBook, student.Pen});
    student.SpeechLines->Stop();
    student.RadioTimer = 0;
    student.ReadPhase = 0;
    SourceRadio->Victim = student;
}

void AlarmDiscScript::Startle(StudentScript& student) {
    if (Originator == student || student.TurnOffRadio || student.Pushed || student.Alarmed || student.Wet ||
        student.Slave || student.WitnessedMurder || student.WitnessedCorpse) {
        return;
    }
    // One who is frozen in place, or too busy to react, keeps its clip.
    if (!student.Stop && !student.Distracted) student.CharacterAnimation->CrossFade(student.LeanAnim);
    student.DistractionSpot = WithY(GetNode().Position(), student.Position().y);
    if (Originator && Originator->WitnessedMurder) {
        student.DistractionSpot.y = student.Zelvire->Position().y;
    } else if (Originator && Originator->Corpse) {
        student.DistractionSpot = WithY(PositionOf(*Originator->Corpse), student.Position().y);
    }
    student.DiscCheck = true;
    if (Shocking) student.Hesitation = kShockedHesitation;
    AlarmAtOnce(student, AlarmCause::Noise);
}

}  // namespace zv
