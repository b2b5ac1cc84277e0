// The moment she strikes, and the screams that carry the news.

#include "crime/hiding/tranq_detector_script.h"
#include "crime/witness/witness_camera_script.h"
#include "engine/animation/animation.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/render/image_effects.h"
#include "engine/render/particle_system.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/attacks/attack_manager_script.h"
#include "player/camera/orbit_camera.h"
#include "player/camera/shoulder_camera_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_ids.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_script.h"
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
constexpr int kSawAnimID = 2;

void Strike(ZelvireScript& zelvire, StudentScript& victim) {
    Animation& animation = *zelvire.CharacterAnimation;
    animation["f02_idleShort_00"].Time = animation["f02_swingA_00"].Time = 0;
    zelvire.MyController->SetRadius(0);
    zelvire.TargetStudent = victim;
    zelvire.Obscurance->SetEnabled(false);
    zelvire.ZelvireVision = zelvire.CanMove = false;
    zelvire.Attacking = true;
    if (zelvire.Armed() && zelvire.EquippedWeapon()->AnimID == kSawAnimID)
        animation[zelvire.ArmedAnims[kSawAnimID]].Weight = 0;
}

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
    if (std::exchange(student.Distracting, false)) ReleaseDistractionTarget(student);
}

void FightBack(StudentScript& teacher) {
    teacher.Zelvire->Attacking = teacher.Attacked = teacher.Dying = false;
    teacher.Persona = PersonaType::Heroic;
    FleeTo(teacher, teacher.Zelvire->GetNode());
    teacher.BeginStruggle();
}

void Counter(StudentScript& teacher) {
    ZelvireScript& zelvire = *teacher.Zelvire;
    zelvire.HeartCamera->GetNode().SetActive(false);
    teacher.ShoulderCamera->Counter = true;
    teacher.ShoulderCamera->OverShoulder = false;
    zelvire.OrbitCamera->SetEnabled(false);
    zelvire.Ravoza = teacher.GetNode();
    zelvire.Talking = false;
    zelvire.Noticed = true;
    zelvire.HUD->SetAlpha(0);
    zelvire.DetectionPanel->SetAlpha(0);
}

}  // namespace

void StudentScript::AttackReaction() {
    AttackManagerScript& attack = *Zelvire->AttackManager;
    if (!WitnessedMurder)
        attack.Stealth = Angle(GetNode().Forward(), Position() - Zelvire->Position()) <= kStealthAngle;
    StudentManager->TranqDetector->TranqCheck();
    Strike(*Zelvire, *this);
    Flinch(*this);

    const Ref<WeaponScript> weapon = Zelvire->EquippedWeapon();
    if (Teacher) {
        const bool trained = ClassGlobals::PhysicalGrade + ClassGlobals::PhysicalBonus > 0;
        return trained && weapon && weapon->Type == WeaponType::Knife ? FightBack(*this) : Counter(*this);
    }
    if (!attack.Stealth) {
        Say(SubtitleType::Dying, 0, 1);
        SpawnAlarmDisc();
    }
    if (Zelvire->SanityBased) attack.Attack(*Character, *weapon);
}

void StudentScript::SpawnAlarmDisc() {
    AlarmDiscScript& disc = *Instantiate(*AlarmDisc, Position() + kUp).Get<AlarmDiscScript>();
    disc.Male = Male;
    disc.Originator = this;
    disc.Shocking = Splashed;
    disc.NoScream = Splashed || Struggling;
    disc.Long = Dying && Zelvire->Armed() && Zelvire->EquippedWeapon()->WeaponID == kBuzzSawID;
}

}  // namespace zv
