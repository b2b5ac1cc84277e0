/*
 * Plays a scream on the first update, unless `NoScream` is set, and deals with each student that
 * the zone touches: `Radio` decides whether they are called over or startled. The kind of disc has
 * to be set before that first update, since the scream is chosen just once. A called student is
 * claimed through `SourceRadio->Victim`, which keeps others from answering, while a startled one
 * is given a spot to look at and then alarmed.
 */
#include "school/senses/alarm_disc_script.h"

#include "crime/bodies/ragdoll_script.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/scripting.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "school/audio/audio_clip_player.h"
#include "school/props/radio_script.h"
#include "school/student/reactions.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_day.h"
#include "school/student/student_fate.h"
#include "school/student/student_identity.h"
#include "school/student/student_interruptions.h"
#include "school/student/student_methods.h"
#include "school/student/student_mishaps.h"
#include "school/student/student_school.h"
#include "school/student/student_senses.h"
#include "school/student/student_witness.h"

namespace zv {
namespace {

constexpr float kScreamNear = 5;
constexpr float kScreamFar = 10;
constexpr float kScreamVolume = 0.5f;

}  // namespace

void AlarmDiscScript::OnCreate() {
    HearingDisc::OnCreate();
    // Its own width is the base, so the template's scale sets the reach of the sound.
    Spread(GetNode().LocalScale().x);
}

void AlarmDiscScript::Update() {
    // Has to come before the base update, which raises `Frame`; after it the test for zero would
    // never hold.
    if (Frame == 0 && !NoScream) Scream();
    HearingDisc::Update();
}

void AlarmDiscScript::OnTriggerEnter(Collider& other) {
    StudentScript* student = Hearer(other);
    if (!student) return;
    // Noted before the checks below, so that a dying student counts too: with no `Originator`,
    // `Scream` files its sound under this one.
    Student = student;
    if (!Facet<StudentMethods>(student).Alive() || Facet<StudentFate>(student).Dying ||
        Facet<StudentDay>(student).CheckingNote)
        return;
    Radio ? CallToRadio(*student) : Startle(*student);
}

void AlarmDiscScript::Scream() {
    const auto& screams = Long ? (Male ? LongMaleScreams : LongFemaleScreams) : (Male ? MaleScreams : FemaleScreams);
    Node& sound = AudioClipPlayer::Play(Random::Pick(screams), GetNode().Position(), kScreamNear, kScreamFar);
    sound.Get<AudioSource>()->Volume = kScreamVolume;
    // Her stab cuts her victim's scream off, whoever else the disc has reached since.
    if (const Ref<StudentScript> screamer = Originator ? Originator : Student)
        Facet<StudentFate>(screamer).DeathScream = sound;
}

void AlarmDiscScript::CallToRadio(StudentScript& student) {
    // The first free student to arrive takes the radio. Once `Victim` is set, everyone after is
    // passed over.
    if (Facet<StudentIdentity>(student).Nemesis || !IsFreeToLook(student) || !SourceRadio || SourceRadio->Victim)
        return;
    Facet<StudentBody>(student).CharacterAnimation->CrossFade(Facet<StudentClips>(student).LeanAnim);
    Facet<StudentMethods>(student).StopMover();
    Facet<StudentInterruptions>(student).Radio = SourceRadio;
    // While this is set, `Startle` and the giggle leave the student alone.
    Facet<StudentInterruptions>(student).TurnOffRadio = true;
    // `IsFreeToLook` demands a routine, so this also keeps other calls from reaching the student.
    Facet<StudentDay>(student).Routine = false;
    HideAll({Facet<StudentBody>(student).OccultBook, Facet<StudentBody>(student).Pen});
    Facet<StudentBody>(student).SpeechLines->Stop();
    Facet<StudentInterruptions>(student).RadioTimer = 0;
    Facet<StudentDay>(student).ReadPhase = 0;
    SourceRadio->Victim = student;
}

void AlarmDiscScript::Startle(StudentScript& student) {
    // A screamer is not startled by its own scream, and those already alarmed, or past caring
    // about a noise, keep the state they are in.
    if (Originator == Facet<Behaviour>(student) || Facet<StudentInterruptions>(student).TurnOffRadio ||
        Facet<StudentFate>(student).Pushed || Facet<StudentSenses>(student).Alarmed ||
        Facet<StudentMishaps>(student).Wet || Facet<StudentIdentity>(student).Slave ||
        Facet<StudentWitness>(student).WitnessedMurder || Facet<StudentWitness>(student).WitnessedCorpse) {
        return;
    }
    // One who is frozen in place, or too busy to react, keeps its clip.
    if (!Facet<StudentDay>(student).Stop && !Facet<StudentDay>(student).Distracted)
        Facet<StudentBody>(student).CharacterAnimation->CrossFade(Facet<StudentClips>(student).LeanAnim);
    // Brought to the student's own height, so that the spot lies level with them wherever the disc
    // floats.
    Facet<StudentSenses>(student).DistractionSpot =
        WithY(GetNode().Position(), Facet<StudentMethods>(student).Position().y);
    // After a murder the spot stays below or above the disc and takes only her height. After a
    // corpse it moves to the body, at the student's height. The murder is tested first, so it
    // decides when both hold.
    if (Originator && Facet<StudentWitness>(Originator).WitnessedMurder) {
        Facet<StudentSenses>(student).DistractionSpot.y =
            Facet<ZelvireMethods>(Facet<StudentSchool>(student).Zelvire).Position().y;
    } else if (Originator && Facet<StudentSenses>(Originator).Corpse) {
        Facet<StudentSenses>(student).DistractionSpot =
            WithY(PositionOf(*Facet<StudentSenses>(Originator).Corpse), Facet<StudentMethods>(student).Position().y);
    }
    Facet<StudentSenses>(student).DiscCheck = true;
    // A disc that does not shock leaves the hesitation as it was.
    if (Shocking) Facet<StudentSenses>(student).Hesitation = kShockedHesitation;
    AlarmAtOnce(student, AlarmCause::Noise);
}

}  // namespace zv
