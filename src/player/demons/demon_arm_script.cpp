/*
 * Drives the summoned arms and the slash that kills. An arm ignores students until its rise has
 * played out, then idles until one enters its trigger, which starts a swing that enables the
 * claw's collider partway through. The slash script acts only while its own collider is enabled,
 * and switches it off again after a fixed time.
 */
#include "player/demons/demon_arm_script.h"

#include "crime/bodies/ragdoll_script.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scripting.h"
#include "school/layers.h"
#include "school/student/student_body.h"
#include "school/student/student_fate.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"

namespace zv {
namespace {

constexpr float kClawOutAt = 0.25f, kSlashSeconds = 0.33333334f;
constexpr float kScreamLift = 1;

/// The student whose collider that is, if it is one of the others.
StudentScript* OtherStudent(Collider& other) {
    if (other.GetNode().Layer() != kStudentLayer) return nullptr;
    const Ref<StudentScript> student = other.GetNode().GetInParent<StudentScript>();
    // Students with an ID of 1 or below are left alone.
    return student && Facet<StudentIdentity>(student).StudentID > 1 ? &*student : nullptr;
}

}  // namespace

void DemonArmScript::Update() {
    if (Rising) {
        if (MyAnimation->State("DemonArmRise").Time > MyAnimation->State("DemonArmRise").Length()) Rising = false;
        return;
    }
    if (!Attacking) {
        MyAnimation->CrossFade(IdleAnim);
        return;
    }
    const ClipState& attack = MyAnimation->State("DemonArmAttack");
    // A clip of 2 seconds puts the claw out at 0.5. Attacked limits this to once per swing, so a
    // collider switched off in the meantime stays off.
    if (attack.Time >= attack.Length() * kClawOutAt && !Attacked) {
        ClawCollider->SetEnabled(true);
        Attacked = true;
    }
    if (attack.Time >= attack.Length()) {
        MyAnimation->CrossFade(IdleAnim);
        Attacking = Attacked = false;
    }
}

void DemonArmScript::OnTriggerEnter(Collider& other) {
    // A rising arm lets a newcomer be: cross-fading away from its rise would leave it rising for ever.
    if (Rising || Attacking || !OtherStudent(other)) return;
    MyAudio->Pitch = Random::Range(0.9f, 1.1f);
    MyAudio->Play(Whoosh);
    MyAnimation->Restart("DemonArmAttack");
    Attacking = true;
}

void DemonSlashScript::Update() {
    // Time counts only while the collider is on, so each slash gets its full length.
    if (!MyCollider->IsEnabled()) return;
    if (!TimerPassed(Timer, kSlashSeconds)) return;
    MyCollider->SetEnabled(false);
    Timer = 0;
}

void DemonSlashScript::OnTriggerEnter(Collider& other) {
    if (!MyCollider->IsEnabled()) return;
    StudentScript* student = OtherStudent(other);
    if (!student || !Facet<StudentMethods>(*student).Alive()) return;
    const Node& scream = Facet<StudentIdentity>(*student).Male ? *MaleBloodyScream : *FemaleBloodyScream;
    Instantiate(scream, Facet<StudentMethods>(*student).Position() + kUp * kScreamLift);
    // The cause of death is set before the student becomes a ragdoll, and Dismember acts on that
    // ragdoll, so it comes last.
    Facet<StudentFate>(*student).DeathType = DeathType::EasterEgg;
    Facet<StudentMethods>(*student).BecomeRagdoll();
    Facet<StudentBody>(*student).Ragdoll->Dismember();
    MyAudio->Play();
}

}  // namespace zv
