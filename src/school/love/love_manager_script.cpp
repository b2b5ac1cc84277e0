#include "school/love/love_manager_script.h"

#include "engine/animation/animation.h"
#include "engine/physics/character_controller.h"
#include "engine/render/particle_system.h"
#include "engine/scripting.h"
#include "player/zelvire/zelvire_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_script.h"
#include "state/globals/dating_globals.h"

namespace zv {
namespace {

constexpr int kCouple = 2;
constexpr float kWalkStartZ = -100, kWalkEndZ = -50, kHandSpan = 0.5f;
constexpr float kStudentRadius = 0.12f;
/// The `ConfessPhase` of each when waiting under the tree.
constexpr int kRivalWaits = 5, kSuitorWaits = 3;

void ShowLove(StudentScript& student, bool shown) {
    student.SetBlush(shown ? 1 : 0);
    student.Hearts->EmissionEnabled = shown;
    if (!shown) return;
    student.Hearts->EmissionRate = 5;
    student.Hearts->Play();
}

void TakeHand(StudentScript& student, int partner, std::string_view clip, float x) {
    student.CharacterAnimation->AlwaysAnimate = true;
    student.CharacterAnimation->SetEnabled(true);
    student.CharacterAnimation->Play(clip);
    student.CharacterAnimation->Stride(clip, 1);
    student.GetNode().SetPose({x, 0, kWalkStartZ}, kNoRotation);
    student.StopMover();
    student.MyController->SetRadius(0);
    student.SetEnabled(false);
    student.HoldingHands = true;
    student.CoupleID = partner;
    ShowLove(student, true);
}

void LetGo(StudentScript& student) {
    student.MyController->SetRadius(kStudentRadius);
    student.SetEnabled(true);
    student.HoldingHands = false;
    ShowLove(student, false);
}

}  // namespace

void LoveManagerScript::Start() {
    SuitorProgress = DatingGlobals::SuitorProgress;
}

void LoveManagerScript::CoupleCheck() {
    if (SuitorProgress != kCouple) return;
    Rival = StudentManager->Students[kVivedaID];
    Suitor = StudentManager->Students[kSuitorID];
    if (!Rival || !Suitor) return;
    TakeHand(*Suitor, kVivedaID, "walkHands_00", -kHandSpan / 2);
    TakeHand(*Rival, kSuitorID, "f02_walkHands_00", kHandSpan / 2);
    HoldingHands = true;
}

void LoveManagerScript::LateUpdate() {
    if (Follower && Follower->Alive()) WatchFollower();
    if (LeftNote) AwaitConfession();
    if (HoldingHands) WalkHandInHand();
}

void LoveManagerScript::WatchFollower() {
    StudentScript& rival = *Follower;
    for (const Ref<Node>& target : Targets) {
        if (!target) continue;
        const Vec3 away = rival.Position() - target->Position();
        if (std::abs(away.y) >= 2 || Length(Flat(away)) >= 2.5f) continue;
        const bool faces_him = Angle(rival.GetNode().Forward(), Flat(away)) > AngleLimit;
        if (faces_him && rival.Gush) continue;
        if (faces_him) rival.GushTarget = target;
        rival.Gush = faces_him;
        ShowLove(rival, faces_him);
    }
}

void LoveManagerScript::AwaitConfession() {
    const auto& students = StudentManager->Students;
    const int rival_id = StudentManager->RivalID;
    const bool loves_ravoza = rival_id != kVivedaID && students[rival_id];
    Rival = students[loves_ravoza ? rival_id : kVivedaID];
    Suitor = students[loves_ravoza ? kRavozaID : kSuitorID];
    if (!Rival || !Suitor || !Rival->Alive() || !Suitor->Alive()) return;
    if (Rival->ConfessPhase != kRivalWaits || Suitor->ConfessPhase != kSuitorWaits) return;

    const float distance = MythHill->DistanceTo(Zelvire->Position());
    if (distance <= 10 || distance >= 25) return;
    Pending("ConfessionSceneScript::Begin");
    LeftNote = false;
}

void LoveManagerScript::WalkHandInHand() {
    Rival->MyController->Move(GetNode().Forward() * Time::Delta());
    Suitor->GetNode().SetPosition(Rival->Position() - kRight * kHandSpan);
    if (Rival->Position().z <= kWalkEndZ) return;
    LetGo(*Rival);
    LetGo(*Suitor);
    HoldingHands = false;
}

}  // namespace zv
