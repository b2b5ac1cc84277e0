// The moment she strikes, and the screams that carry the news.

#include "crime/hiding/tranq_detector_script.h"
#include "crime/witness/witness_camera_script.h"
#include "engine/animation/animation.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/render/image_effects.h"
#include "engine/render/particle_system.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/attacks/attack_manager_script.h"
#include "player/camera/orbit_camera.h"
#include "player/camera/shoulder_camera_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_ids.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "school/manager/student_manager_script.h"
#include "school/senses/alarm_disc_script.h"
#include "school/student/reactions.h"
#include "school/student/student_script.h"
#include "social/subtitles/subtitle_type.h"
#include "state/globals/class_globals.h"

namespace zv {
namespace {

/// How far to the side of straight behind it she may stand and still take it unawares.
constexpr float kStealthAngle = 45;
// Serves both as the AnimID that marks a saw and as its index in ArmedAnims, so the two must
// agree.
constexpr int kSawAnimID = 2;

// Puts Zelvire into the attack and takes away her control. Attacking stays set when this returns,
// and FightBack has to take it back if the victim resists.
void Strike(ZelvireScript& zelvire, StudentScript& victim) {
    Animation& animation = *Facet<ZelvireRig>(zelvire).CharacterAnimation;
    animation["f02_idleShort_00"].Time = animation["f02_swingA_00"].Time = 0;
    // Flinch does the same to the victim, so that the two controllers don't keep the bodies apart.
    Facet<ZelvireRig>(zelvire).MyController->SetRadius(0);
    Facet<ZelvireHands>(zelvire).TargetStudent = victim;
    Facet<ZelvireScreen>(zelvire).Obscurance->SetEnabled(false);
    Facet<ZelvireState>(zelvire).ZelvireVision = Facet<ZelvireActions>(zelvire).CanMove = false;
    Facet<ZelvireActions>(zelvire).Attacking = true;
    if (Facet<ZelvireMethods>(zelvire).Armed() && Facet<ZelvireMethods>(zelvire).EquippedWeapon()->AnimID == kSawAnimID)
        animation[Facet<ZelvireAnims>(zelvire).ArmedAnims[kSawAnimID]].Weight = 0;
}

// Ends whatever the victim was doing, so that no other behaviour goes on during the attack. It
// treats every victim as dying; a teacher who can resist is restored afterwards by FightBack.
void Flinch(StudentScript& student) {
    StopSmiling(student);
    student.WitnessCamera->Show = false;
    student.StopMover();
    HideMarker(student);
    HideAll({student.SmartPhone, student.OccultBook, student.Pen});
    student.MyController->SetRadius(0);
    student.SpeechLines->Stop();
    DropInvestigation(student);
    student.ForgetRadio();
    student.Alarmed = student.Fleeing = student.Routine = student.Wet = student.CameraReacting = false;
    student.ReadPhase = 0;
    student.Attacked = student.Dying = true;
    student.Prompt->Withdraw();
    student.StopFollowing();
    // The flag is cleared as it is read, so the target is released once, and only if there was
    // one.
    if (std::exchange(student.Distracting, false)) ReleaseDistractionTarget(student);
}

// Must run after Strike and Flinch, since it takes back the Attacking, Attacked and Dying flags
// they have just set.
void FightBack(StudentScript& teacher) {
    Facet<ZelvireActions>(teacher.Zelvire).Attacking = teacher.Attacked = teacher.Dying = false;
    teacher.Persona = PersonaType::Heroic;
    FleeTo(teacher, Facet<Behaviour>(teacher.Zelvire).GetNode());
    teacher.BeginStruggle();
}

void Counter(StudentScript& teacher) {
    ZelvireScript& zelvire = *teacher.Zelvire;
    Facet<ZelvireScreen>(zelvire).HeartCamera->GetNode().SetActive(false);
    teacher.ShoulderCamera->Counter = true;
    teacher.ShoulderCamera->OverShoulder = false;
    Facet<ZelvireScreen>(zelvire).OrbitCamera->SetEnabled(false);
    // The field takes the node of whichever teacher counters, not just Ravoza's.
    Facet<ZelvireSchool>(zelvire).Ravoza = teacher.GetNode();
    Facet<ZelvireActions>(zelvire).Talking = false;
    // Noticed is also one of the conditions in HasCaughtHer.
    Facet<ZelvireState>(zelvire).Noticed = true;
    Facet<ZelvireScreen>(zelvire).HUD->SetAlpha(0);
    Facet<ZelvireScreen>(zelvire).DetectionPanel->SetAlpha(0);
}

}  // namespace

void StudentScript::AttackReaction() {
    AttackManagerScript& attack = *Facet<ZelvireSchool>(Zelvire).AttackManager;
    // The angle lies between the victim's gaze and the line from Zelvire to the victim: 0 when she
    // is straight behind, 90 beside, 180 in front. Up to 45 counts as stealth. One who has
    // witnessed murder leaves Stealth as it was.
    if (!WitnessedMurder)
        attack.Stealth =
            Angle(GetNode().Forward(), Position() - Facet<ZelvireMethods>(Zelvire).Position()) <= kStealthAngle;
    StudentManager->TranqDetector->TranqCheck();
    Strike(*Zelvire, *this);
    Flinch(*this);

    const Ref<WeaponScript> weapon = Facet<ZelvireMethods>(Zelvire).EquippedWeapon();
    if (Teacher) {
        // Grade and bonus are added, so a bonus of 1 is enough even at grade 0.
        const bool trained = ClassGlobals::PhysicalGrade + ClassGlobals::PhysicalBonus > 0;
        // A teacher doesn't get as far as the killing below. The struggle needs both training and
        // a knife in hand; anything else, bare hands included, ends in the counter.
        return trained && weapon && weapon->Type == WeaponType::Knife ? FightBack(*this) : Counter(*this);
    }
    // Taken unawares, the victim makes no sound and no disc is spawned to alarm others.
    if (!attack.Stealth) {
        Say(SubtitleType::Dying, 0, 1);
        SpawnAlarmDisc();
    }
    if (Facet<ZelvireState>(Zelvire).SanityBased) attack.Attack(*Character, *weapon);
}

// The disc copies the student's state as it is now, so callers set Splashed and Dying beforehand.
void StudentScript::SpawnAlarmDisc() {
    AlarmDiscScript& disc = *Instantiate(*AlarmDisc, Position() + kUp).Get<AlarmDiscScript>();
    disc.Male = Male;
    disc.Originator = this;
    disc.Shocking = Splashed;
    disc.NoScream = Splashed || Struggling;
    // Armed is tested before the weapon is looked at, so bare hands don't reach EquippedWeapon.
    disc.Long = Dying && Facet<ZelvireMethods>(Zelvire).Armed() &&
                Facet<ZelvireMethods>(Zelvire).EquippedWeapon()->WeaponID == kBuzzSawID;
}

}  // namespace zv
