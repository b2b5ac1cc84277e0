/*
 * Runs three separate romance watches from LateUpdate, each with its own switch: Follower for the
 * blushes, LeftNote for the confession and HoldingHands for the walk. CoupleCheck starts the walk
 * by placing the pair and switching their own behaviours off, and WalkHandInHand moves them until
 * it hands control back. The confession and the walk share the Suitor and Rival fields and clear
 * their own flags when done.
 */
#include "school/love/love_manager_script.h"

#include "engine/animation/animation.h"
#include "engine/physics/character_controller.h"
#include "engine/render/particle_system.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "player/camera/orbit_camera.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_identity.h"
#include "school/student/student_interruptions.h"
#include "school/student/student_methods.h"
#include "school/student/student_talk.h"
#include "school/time/clock_script.h"
#include "social/love/confession_scene_script.h"
#include "state/globals/dating_globals.h"

namespace zv {
namespace {

constexpr int kCouple = 2;
constexpr float kWalkStartZ = -100, kWalkEndZ = -50, kHandSpan = 0.5f;
constexpr float kStudentRadius = 0.12f;
/// The `ConfessPhase` of each when waiting under the tree.
constexpr int kRivalWaits = 5, kSuitorWaits = 3;

// Switching off returns early, since the rate and the restart matter only for hearts that are
// shown.
void ShowLove(StudentScript& student, bool shown) {
    Facet<StudentMethods>(student).SetBlush(shown ? 1 : 0);
    Facet<StudentBody>(student).Hearts->EmissionEnabled = shown;
    if (!shown) return;
    Facet<StudentBody>(student).Hearts->EmissionRate = 5;
    Facet<StudentBody>(student).Hearts->Play();
}

// With the student's own behaviour off and the mover stopped, only this manager moves the pair.
// LetGo must later restore the behaviour and the controller's radius.
void TakeHand(StudentScript& student, int partner, std::string_view clip, float x) {
    Facet<StudentBody>(student).CharacterAnimation->AlwaysAnimate = true;
    Facet<StudentBody>(student).CharacterAnimation->SetEnabled(true);
    Facet<StudentBody>(student).CharacterAnimation->Play(clip);
    Facet<StudentBody>(student).CharacterAnimation->Stride(clip, 1);
    Facet<Behaviour>(student).GetNode().SetPose({x, 0, kWalkStartZ}, kNoRotation);
    Facet<StudentMethods>(student).StopMover();
    Facet<StudentBody>(student).MyController->SetRadius(0);
    Facet<Behaviour>(student).SetEnabled(false);
    Facet<StudentTalk>(student).HoldingHands = true;
    Facet<StudentIdentity>(student).CoupleID = partner;
    ShowLove(student, true);
}

// Gives the student back its radius and behaviour and ends the blush; CoupleID stays set.
void LetGo(StudentScript& student) {
    Facet<StudentBody>(student).MyController->SetRadius(kStudentRadius);
    Facet<Behaviour>(student).SetEnabled(true);
    Facet<StudentTalk>(student).HoldingHands = false;
    ShowLove(student, false);
}

}  // namespace

void LoveManagerScript::Start() {
    // Read once, so a later change in the store does not reach CoupleCheck through this field.
    SuitorProgress = DatingGlobals::SuitorProgress;
}

void LoveManagerScript::CoupleCheck() {
    if (SuitorProgress != kCouple) return;
    Rival = StudentManager->Students[kVivedaID];
    Suitor = StudentManager->Students[kSuitorID];
    // Checked before either is touched, so one student is never left walking alone.
    if (!Rival || !Suitor) return;
    // Half the span to each side puts them at x -0.25 and 0.25, the same 0.5 apart that
    // WalkHandInHand keeps.
    TakeHand(*Suitor, kVivedaID, "walkHands_00", -kHandSpan / 2);
    TakeHand(*Rival, kSuitorID, "f02_walkHands_00", kHandSpan / 2);
    HoldingHands = true;
}

void LoveManagerScript::LateUpdate() {
    if (Follower && Facet<StudentMethods>(Follower).Alive()) WatchFollower();
    if (LeftNote) AwaitConfession();
    if (HoldingHands) WalkHandInHand();
}

void LoveManagerScript::WatchFollower() {
    StudentScript& rival = *Follower;
    for (const Ref<Node>& target : Targets) {
        if (!target) continue;
        const Vec3 away = Facet<StudentMethods>(rival).Position() - target->Position();
        // Only boys within 2 units of height and 2.5 along the ground count. One out of reach
        // changes nothing, so a blush lasts until she is near a boy she does not face.
        if (std::abs(away.y) >= 2 || Length(Flat(away)) >= 2.5f) continue;
        // The vector points from him to her, so a large angle means she looks towards him: above
        // 120 degrees, he is within 60 of her heading.
        const bool faces_him = Angle(Facet<Behaviour>(rival).GetNode().Forward(), Flat(away)) > AngleLimit;
        // Already blushing, so the hearts are not restarted every frame.
        if (faces_him && Facet<StudentTalk>(rival).Gush) continue;
        if (faces_him) Facet<StudentBody>(rival).GushTarget = target;
        Facet<StudentTalk>(rival).Gush = faces_him;
        ShowLove(rival, faces_him);
    }
}

void LoveManagerScript::AwaitConfession() {
    const auto& students = StudentManager->Students;
    const int rival_id = StudentManager->RivalID;
    // Viveda is the week's rival too; her note after the date calls the suitor, so only another rival waits for Ravoza.
    const bool loves_ravoza = rival_id != kVivedaID && students[rival_id];
    Rival = students[loves_ravoza ? rival_id : kVivedaID];
    Suitor = students[loves_ravoza ? kRavozaID : kSuitorID];
    if (!Rival || !Suitor || !Facet<StudentMethods>(Rival).Alive() || !Facet<StudentMethods>(Suitor).Alive()) return;
    // Both must have reached their waiting phase; until then this is tried again each frame.
    if (Facet<StudentInterruptions>(Rival).ConfessPhase != kRivalWaits ||
        Facet<StudentInterruptions>(Suitor).ConfessPhase != kSuitorWaits)
        return;

    const float distance = MythHill->DistanceTo(Facet<ZelvireMethods>(Zelvire).Position());
    // The scene starts only while she is more than 10 and less than 25 units from the hill.
    if (distance <= 10 || distance >= 25) return;
    BeginConfession();
    // Cleared even if there was no scene to begin, which ends the checks.
    LeftNote = false;
}

// Expects Rival and Suitor to be set already, as AwaitConfession does.
void LoveManagerScript::BeginConfession() {
    // A staged school without the hill's scene has nothing to begin.
    if (!ConfessionScene) return;
    StudentManager->Clock->StopTime = true;
    Facet<ZelvireRig>(Zelvire).CharacterAnimation->CrossFade(Facet<ZelvireAnims>(Zelvire).IdleAnim);
    Facet<ZelvireScreen>(Zelvire).OrbitCamera->SetEnabled(false);
    Facet<ZelvireActions>(Zelvire).CanMove = false;
    Facet<Behaviour>(Rival).SetEnabled(false);
    Facet<Behaviour>(Suitor).SetEnabled(false);
    // Switched on last, once the clock, the player and both students are at rest.
    ConfessionScene->SetEnabled(true);
}

void LoveManagerScript::WalkHandInHand() {
    if (!Rival) Rival = StudentManager->Students[kVivedaID];
    if (!Suitor) Suitor = StudentManager->Students[kSuitorID];
    // Neither may be gone, or the walk would fail every frame.
    if (!Rival || !Suitor) return;
    // Moves at one unit a second along this node's forward direction; if that is +z, the walk from
    // -100 to -50 takes about 50 seconds.
    Facet<StudentBody>(Rival).MyController->Move(GetNode().Forward() * Time::Delta());
    // He is placed beside her rather than moved on his own, so the gap between them cannot drift.
    Facet<Behaviour>(Suitor).GetNode().SetPosition(Facet<StudentMethods>(Rival).Position() - kRight * kHandSpan);
    if (Facet<StudentMethods>(Rival).Position().z <= kWalkEndZ) return;
    LetGo(*Rival);
    LetGo(*Suitor);
    HoldingHands = false;
}

}  // namespace zv
