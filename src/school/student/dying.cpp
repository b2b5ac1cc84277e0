// A student's last moments, and its becoming a body.

#include "crime/bodies/ragdoll_script.h"
#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/navigation/obstacles.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/ragdoll_rig.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "player/attacks/attack_manager_script.h"
#include "player/camera/orbit_camera.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_ids.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "school/layers.h"
#include "school/manager/student_manager_script.h"
#include "school/student/reactions.h"
#include "school/student/student_script.h"
#include "school/time/reputation_script.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace {

constexpr float kStaggerTime = 1;
constexpr float kStabDistance = 0.1f;
constexpr float kBurstsBeforeEnd = 0.25f;
constexpr Color kDeadOutline{1, 0.5f, 0, 1};

// The target point lies the given distance ahead of her. For a turned back the student looks at
// her position mirrored through its own: at x = 1 with her at x = 3 it faces 2 * 1 - 3 = -1,
// directly away from her.
void StandBeforeHer(StudentScript& student, float distance, bool back_to_her = false) {
    const Node& her = Facet<Behaviour>(student.Zelvire).GetNode();
    student.TurnTo(back_to_her ? 2.0f * student.Position() - her.Position() : her.Position());
    student.MoveTowardsTarget(her.Position() + her.Forward() * distance);
}

void CounterAttack(StudentScript& teacher) {
    // This block is skipped once StudentManager->Stop is set, while the clip, the approach and the
    // scale below it are repeated in each step.
    if (!teacher.StudentManager->Stop) {
        ZelvireScript& zelvire = *teacher.Zelvire;
        teacher.StudentManager->StopMoving();
        Facet<ZelvireActions>(zelvire).Laughing = Facet<ZelvireActions>(zelvire).Dipping = false;
        Facet<ZelvireScreen>(zelvire).OrbitCamera->SetEnabled(false);
        teacher.Phone->SetActive(false);
        teacher.Police->Show = false;
    }
    teacher.CharacterAnimation->CrossFade(teacher.CounterAnim);
    StandBeforeHer(teacher, 1);
    teacher.GetNode().EaseLocalScale(kOne);
}

void Collapse(StudentScript& student) {
    // Until the clip reaches 1 the student staggers backwards at one unit per second. Then the
    // ragdoll takes over from the clip.
    if (student.CharacterAnimation->CrossFade(student.DeathAnim).Time >= kStaggerTime) return student.BecomeRagdoll();
    student.MyController->Move(-student.GetNode().Forward() * Time::Delta());
}

void TakeTheBlow(StudentScript& student, const WeaponScript& weapon) {
    const bool cyborg = weapon.WeaponID == kCyborgSwordID, saw = weapon.WeaponID == kBuzzSawID;
    // The two weapons known by ID are ruled out first, so a stab means some other concealable
    // weapon. It brings the two within 0.1 of each other, where the other deaths keep a distance
    // of 1.
    const bool stabbed = !cyborg && !saw && weapon.Concealable;
    const ClipState& clip = student.CharacterAnimation->CrossFade(cyborg    ? student.CyborgDeathAnim
                                                                  : saw     ? student.BuzzSawDeathAnim
                                                                  : stabbed ? student.DefendAnim
                                                                            : student.SwingDeathAnim);
    StandBeforeHer(student, stabbed ? kStabDistance : 1);
    // Of these deaths, only the one by cyborg sword is finished here. With a clip of 3 seconds the
    // body bursts at 2.75, just before the clip runs out.
    if (!cyborg || clip.Time < clip.Length() - kBurstsBeforeEnd) return;
    Instantiate(*student.BloodyScream, student.Position() + kUp);
    student.DeathType = DeathType::EasterEgg;
    student.BecomeRagdoll();
    // Comes after BecomeRagdoll, which fills in the body and enables it.
    student.Ragdoll->Dismember();
}

void DieWhenPlayed(StudentScript& student, std::string_view clip) {
    DrainAlarm(student);
    Ease(student.EyeShrink, 1);
    if (student.CharacterAnimation->Finished(clip)) student.BecomeRagdoll();
}

// Must run once per student, since each call adds to Deaths and takes off PendingRep. The
// IsEnabled test in BecomeRagdoll sees to that. A tranquil student is neither marked as dying nor
// added as a corpse, yet still counts in Deaths.
void EnterInLedger(StudentScript& student) {
    PoliceScript& police = *student.Police;
    RagdollScript& body = *student.Ragdoll;
    if (student.Pushed) police.SuicideScene = police.Suicide = body.Suicide = true;
    if (!student.Tranquil) {
        StudentGlobals::SetStudentDying(student.StudentID, true);
        if (!body.Burning && !body.Disturbing) police.AddCorpse(body);
    }
    ++police.Deaths;
    student.Reputation->PendingRep -= student.PendingRep;
    UncountWitness(student);
}

void GoLimp(StudentScript& student) {
    // Her stain keeps to the body's layer. Our figures have no hand colliders to switch off.
    if (!student.Male) student.LiquidProjector->IgnoreLayers = ~MaskOf(kBodyLayer);
    for (const Ref<Collider>& part :
         {student.DiaryCollider, student.SatchelCollider, student.FaceCollider, student.NotFaceCollider}) {
        part->SetEnabled(false);
    }
    student.CharacterAnimation->AlwaysAnimate = true;
    student.CharacterAnimation->SetEnabled(true);
    // As a trigger the head would pass through things, so it is made solid for the fall.
    student.Ragdoll->AllColliders[kRagdollHead]->SetTrigger(false);
    student.MyController->SetEnabled(false);
    student.Obstacle->SetEnabled(false);
    student.SpeechLines->Stop();
    student.StopMover();
    // A student may have no HipCollider, while the four colliders switched off above are taken for
    // granted.
    if (student.HipCollider) student.HipCollider->SetEnabled(true);
    student.SetEnabled(false);
    student.UnWet();
    student.Prompt->Withdraw();
}

// Flags and numbers are copied as they stand at this moment. Whatever should reach the body, such
// as Electrocuted, has to be set on the student before BecomeRagdoll is called.
void HandOverToBody(StudentScript& student) {
    RagdollScript& body = *student.Ragdoll;
    body.CharacterAnimation = student.CharacterAnimation;
    body.DetectionMarker = student.DetectionMarker;
    body.LeftEyeOrigin = student.LeftEyeOrigin;
    body.RightEyeOrigin = student.RightEyeOrigin;
    body.Electrocuted = student.Electrocuted;
    body.EyeShrink = student.EyeShrink;
    body.StudentID = student.StudentID;
    body.Tranquil = student.Tranquil;
    body.Burning = student.Burning;
    body.Drowned = student.Drowned;
    body.Pushed = student.Pushed;
    body.Male = student.Male;
    body.Zelvire = student.Zelvire;
    body.Police = student.Police;
    // Comes last, so that the body starts with its fields filled in. It is also the mark by which
    // BecomeRagdoll refuses a second death.
    body.SetEnabled(true);
}

}  // namespace

void StudentScript::UpdateDying() {
    DrainAlarm(*this);
    // The alarm drains for every dying student, but the rest is only for one under attack.
    if (!Attacked) return;
    if (Teacher) return CounterAttack(*this);

    Ease(EyeShrink, 1);
    // The order of the tests matters. A dead or tranquil student collapses whatever she holds.
    // With SanityBased the attack manager sets the distance, and its Stealth turns the victim's
    // back to her. Only after that does the weapon choose the death, and without one the student
    // isn't moved.
    if (!Alive() || Tranquil) {
        Collapse(*this);
    } else if (Facet<ZelvireState>(Zelvire).SanityBased) {
        StandBeforeHer(*this, Facet<ZelvireSchool>(Zelvire).AttackManager->Distance,
                       Facet<ZelvireSchool>(Zelvire).AttackManager->Stealth);
    } else if (Facet<ZelvireMethods>(Zelvire).Armed()) {
        TakeTheBlow(*this, *Facet<ZelvireMethods>(Zelvire).EquippedWeapon());
    }
}

void StudentScript::UpdatePushed() {
    DieWhenPlayed(*this, PushedAnim);
}

void StudentScript::UpdateDrowned() {
    DieWhenPlayed(*this, DrownAnim);
}

void StudentScript::BecomeRagdoll() {
    // Two killers can finish in one frame, but it dies only once.
    if (Ragdoll->IsEnabled()) return;
    Hearts->Stop();
    StopFollowing();
    // Clears the post only if this student holds it, so another reporter stays in place.
    if (StudentManager->Reporter == this) StudentManager->Reporter = nullptr;
    EnterInLedger(*this);
    GoLimp(*this);
    HandOverToBody(*this);
    UpdateOutlines();
    HideMarker(*this);
    GetNode().SetLayerOfTree(kBodyLayer).SetTag("Blood");
}

void StudentScript::UpdateOutlines() {
    SetOutlineColor(kDeadOutline);
    ShowOutlines(true);
}

}  // namespace zv
