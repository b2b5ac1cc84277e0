// Heroes and teachers who have caught up with her.

#include "crime/bodies/ragdoll_script.h"
#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/navigation/obstacles.h"
#include "engine/physics/character_controller.h"
#include "engine/render/image_effects.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "player/attacks/struggle_bar_script.h"
#include "player/camera/camera_effects_script.h"
#include "player/camera/orbit_camera.h"
#include "player/camera/shoulder_camera_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "school/audio/jukebox_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/fleeing.h"
#include "school/student/reactions.h"
#include "school/student/student_script.h"
#include "state/globals/class_globals.h"

namespace zv {
namespace {

constexpr float kGrappleDistance = 0.425f;
/// A teacher who has run her down skips the parry, and the shot that shows it.
constexpr float kThrowTime = 5;
constexpr int kThrowShot = 3;

// Grip rewinds this clip and Wrestle reads its time, so both have to ask here for the same name.
const char* HerStruggleClip(const StudentScript& opponent) {
    return opponent.Teacher ? "f02_teacherStruggleA_00" : "f02_struggleA_00";
}

// Her clip, the teacher's clip and the camera's timer all jump to kThrowTime, so that the two
// bodies and the shot stay in step. Changing one of them alone would pull them apart.
void ThrowHerDown(StudentScript& teacher) {
    ZelvireScript& zelvire = *teacher.Zelvire;
    if (Facet<ZelvireState>(zelvire).Aiming) Facet<ZelvireMethods>(zelvire).StopAiming();
    Facet<ZelvireState>(zelvire).Mopping = false;
    Facet<ZelvireMethods>(zelvire).EmptyHands();
    // Called before the jumps in time, so that they override any clip time it sets.
    teacher.AttackReaction();
    (*teacher.CharacterAnimation)[teacher.CounterAnim].Time = kThrowTime;
    (*Facet<ZelvireRig>(zelvire).CharacterAnimation)["f02_counterA_00"].Time = kThrowTime;
    ShoulderCameraScript& camera = *teacher.ShoulderCamera;
    camera.Timer = kThrowTime;
    camera.Phase = kThrowShot;
    teacher.Police->Show = false;
    teacher.CameraEffects->MurderWitnessed();
    Facet<ZelvireSchool>(zelvire).Jukebox->GameOver();
}

// Puts her side of the struggle in place; BeginStruggle does the opponent's. Her clip goes back to
// 0 because Wrestle copies its time to the opponent.
void Grip(StudentScript& opponent) {
    ZelvireScript& zelvire = *opponent.Zelvire;
    Facet<ZelvireRig>(zelvire).CharacterAnimation->State(HerStruggleClip(opponent)).Time = 0;
    if (Facet<ZelvireState>(zelvire).Aiming) Facet<ZelvireMethods>(zelvire).StopAiming();
    Facet<ZelvireMethods>(zelvire).StopLaughing();
    // Together with Struggling, this lets CanSeeObject look past the opponent who stands in front
    // of her.
    Facet<ZelvireHands>(zelvire).TargetStudent = opponent;
    Facet<ZelvireScreen>(zelvire).Obscurance->SetEnabled(false);
    Facet<ZelvireState>(zelvire).ZelvireVision = Facet<ZelvireState>(zelvire).NearRavoza =
        Facet<ZelvireActions>(zelvire).CanMove = false;
    Facet<ZelvireActions>(zelvire).Struggling = true;
    // Unable to move, she keeps her weapon and lets go only of the rest.
    Facet<ZelvireMethods>(zelvire).EmptyHands();
    Facet<ZelvireRig>(zelvire).MyController->SetEnabled(false);
    Facet<ZelvireScreen>(zelvire).OrbitCamera->SetEnabled(false);
}

}  // namespace

// Wrestle calls this while the opponent's Struggling is unset, and setting it here keeps the
// set-up from running again on the next call.
void StudentScript::BeginStruggle() {
    // A dragged body is released through its own script before Grip empties her hands.
    if (Facet<ZelvireState>(Zelvire).Dragging)
        Facet<ZelvireHands>(Zelvire).Ragdoll->Get<RagdollScript>()->StopDragging();
    if (Facet<ZelvireMethods>(Zelvire).Armed())
        Facet<ZelvireMethods>(Zelvire).EquippedWeapon()->GetNode().SetLocalEulerAngles({0, 180, 0});
    StruggleBarScript& bar = *Facet<ZelvireScreen>(Zelvire).StruggleBar;
    bar.Student = this;
    bar.Strength = static_cast<float>(Strength);
    bar.Struggling = true;
    bar.GetNode().SetActive(true);

    CharacterAnimation->CrossFade(StruggleAnim);
    // The camera's place is stored before the struggle view is switched on.
    ShoulderCamera->LastPosition = ShoulderCamera->GetNode().Position();
    ShoulderCamera->Struggle = true;
    StopMover();
    Obstacle->SetEnabled(true);
    Struggling = Halt = true;
    Alarmed = false;
    if (Teacher) GetNode().SetLocalScale(1);
    Grip(*this);

    MyController->SetRadius(0);
    TargetDistance = kFarAway;
    AlarmTimer = 0;
    SpawnAlarmDisc();
}

// Meant to be called repeatedly: each call eases the hero a little nearer to the grip and picks
// the clip for the current state.
void Wrestle(StudentScript& hero) {
    ZelvireScript& zelvire = *hero.Zelvire;
    Animation& animation = *hero.CharacterAnimation;
    // She can be held by one opponent at a time. If she is struggling and this hero is not,
    // someone else has her, so the hero waits in the ready pose.
    if (Facet<ZelvireActions>(zelvire).Attacking || hero.StudentManager->PinningDown ||
        (Facet<ZelvireActions>(zelvire).Struggling && !hero.Struggling)) {
        animation.CrossFade(hero.ReadyToFightAnim);
        return;
    }
    if (!hero.Struggling) hero.BeginStruggle();

    const Node& her = Facet<Behaviour>(zelvire).GetNode();
    // The hero takes her own rotation, not the opposite one, and stands 0.425 in front of her.
    hero.GetNode().EaseRotation(her.Rotation());
    hero.MoveTowardsTarget(her.Position() + her.Forward() * kGrappleDistance);
    if (hero.Lost) {
        if (animation.CrossFade(hero.StruggleWonAnim).Time > 1) hero.EyeShrink = 1;
    } else if (hero.Won) {
        animation.CrossFade(hero.StruggleLostAnim);
    } else {
        // The hero's clip has no clock of its own here: its time is copied from hers on each call,
        // so the two can't drift apart.
        animation[hero.StruggleAnim].Time =
            Facet<ZelvireRig>(zelvire).CharacterAnimation->State(HerStruggleClip(hero)).Time;
        // Bare hands or a weapon that can't be concealed lose at once. Armed is tested first, so
        // EquippedWeapon is asked for only when there is one.
        if (!Facet<ZelvireMethods>(zelvire).Armed() || !Facet<ZelvireMethods>(zelvire).EquippedWeapon()->Concealable)
            Facet<ZelvireScreen>(zelvire).StruggleBar->HeroWins();
    }
}

// While she is dumping or attacking, the teacher waits. After that her physical grade plus bonus
// decides: grade 0 with bonus 1 makes the teacher Heroic, while a sum of 0 means she is thrown
// down with no struggle.
void Apprehend(StudentScript& teacher) {
    if (Facet<ZelvireActions>(teacher.Zelvire).Dumping || Facet<ZelvireActions>(teacher.Zelvire).Attacking) {
        teacher.CharacterAnimation->CrossFade(teacher.ReadyToFightAnim);
    } else if (ClassGlobals::PhysicalGrade + ClassGlobals::PhysicalBonus != 0) {
        teacher.Persona = PersonaType::Heroic;
    } else {
        ThrowHerDown(teacher);
    }
}

}  // namespace zv
