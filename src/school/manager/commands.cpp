// What the whole school is told to do at once.

#include "crime/bodies/broken_script.h"
#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/navigation/mover.h"
#include "engine/render/projector.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_script.h"
#include "school/lockers/changing_booth_script.h"
#include "school/lockers/tall_locker_script.h"
#include "school/looks/cosmetic_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/shoe_removal_script.h"
#include "school/student/student_script.h"
#include "social/schemes/rival_phone_script.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace {

constexpr float kStoreyHeight = 4;
constexpr float kRoofHeight = 12;

/// Sets the student up if that is still to come, and tells whether it can be sent to class.
bool ReadyForClass(StudentScript& student) {
    if (!student.Alive() || student.Slave || student.Tranquil) return false;
    if (!student.Started) {
        student.Cosmetic->Start();
        student.Start();
    }
    return true;
}

void StandAt(StudentScript& student, const Node& spot) {
    student.GetNode().SetPose(spot.Position() + kUp * 0.01f, spot.Rotation());
}

void TakeSeat(StudentScript& student) {
    if (!student.Indoors) {
        student.ShoeRemoval->PutOnShoes();
        student.Phase = std::max(student.Phase, 1);
    }
    StandAt(student, *student.Seat);
    HideAll({student.OccultBook, student.Phone});
    student.Distracted = student.OnPhone = student.Safe = false;
    student.Routine = student.Spawned = true;
}

void DryOff(StudentScript& student) {
    student.Schoolwear = SchoolwearType::GymWear;
    student.ChangeSchoolwear();
    student.LiquidProjector->SetEnabled(false);
    student.Splashed = student.Bloody = student.Wet = false;
    student.BathePhase = 1;
    student.UnWet();
    const Ref<RivalPhoneScript> phone = student.StudentManager->CommunalLocker->RivalPhone;
    if (student.Rival && phone && phone->Stolen) student.RealizePhoneIsMissing();
}

void Halt(StudentScript& student) {
    student.StopMover();
    student.Pathfinding->Speed = 0;
}

void Freeze(StudentScript& student) {
    if (student.StudentManager->ZelvireDying) student.IdleAnim = student.ScaredAnim;
    if (student.Zelvire->Attacking) {
        if (student.MurderReaction == 0) student.CharacterAnimation->CrossFade(student.ScaredAnim);
    } else if (student.StudentID != kRavozaID) {
        student.CharacterAnimation->CrossFade(student.IdleAnim);
    }
    Halt(student);
    student.Stop = true;
}

void LetSlaveDie(StudentScript& student) {
    if (student.Broken) {
        student.Broken->Subtitle->Text.clear();
        student.Broken->Done = true;
        student.Broken->DestroyComponent();
    }
    student.Slave = false;
    student.BecomeRagdoll();
    student.DeathType = DeathType::Mystery;
    StudentGlobals::SetStudentSlave(student.StudentID, false);
}

}  // namespace

void StudentManagerScript::AssignTeachers() {
    ForEachStudent(1, [&](StudentScript& student) { student.MyTeacher = Teachers[student.Class]; });
}

void StudentManagerScript::SkipTo8() {
    SpawnUntilEveryoneTried();
    ForEachStudent(1, [](StudentScript& student) {
        if (!ReadyForClass(student)) return;
        if (!student.Teacher) {
            TakeSeat(student);
            student.StartMover(kWalkSpeed);
        }
        student.TeleportToDestination();
        student.TeleportToDestination();
    });
}

void StudentManagerScript::AttendClass() {
    SpawnUntilEveryoneTried();
    ForEachStudent(1, [&](StudentScript& student) {
        if (!ReadyForClass(student)) return;
        if (student.Teacher) {
            const bool has_class = student.StudentID != GymTeacherID && student.StudentID != NurseID;
            const Ref<Node> podium = has_class ? Podiums->List[student.Class] : nullptr;
            return StandAt(student, podium ? *podium : *student.Seat);
        }
        TakeSeat(student);
        student.CharacterAnimation->Play(student.SitAnim);
        Halt(student);
        if (student.Wet) DryOff(student);
        if (student.ClubAttire) student.ChangeClubwear();
    });
    // Whoever was still on the phone can be spoken to now.
    UpdateStudents();
}

void StudentManagerScript::StopMoving() {
    Stop = true;
    ForEachStudent(1, [&](StudentScript& student) {
        if (!student.Dying && !student.PinningDown && student.Alive()) Freeze(student);
        if (student.Alive() && student.SawMask) Police->MaskReported = true;
        // One who has died already must not be counted a second time.
        if (student.Slave && student.Alive()) LetSlaveDie(student);
    });
}

void StudentManagerScript::ResumeMovement() {
    ForEachStudent(1, [](StudentScript& student) {
        student.StartMover(kWalkSpeed);
        student.Routine = true;
    });
}

void StudentManagerScript::StopFleeing() {
    ForEachStudent(1, [](StudentScript& student) {
        if (student.Teacher) return;
        student.HeadForBlock();
        student.Pathfinding->Speed = kWalkSpeed;
        student.WitnessedCorpse = student.WitnessedMurder = student.Alarmed = false;
        student.Fleeing = student.Reacted = student.Witness = false;
        student.Routine = true;
    });
}

void StudentManagerScript::WipePendingRep() {
    ForEachStudent(2, [](StudentScript& student) { student.PendingRep = 0; });
}

void StudentManagerScript::UpdateBooths() {
    for (const Ref<ChangingBoothScript>& booth : ChangingBooths) {
        if (booth) booth->CheckZelvireClub();
    }
}

void StudentManagerScript::UpdatePerception() {
    ForEachStudent(1, [](StudentScript& student) { student.UpdatePerception(); });
}

void StudentManagerScript::StopHesitating() {
    ForEachStudent(1, [](StudentScript& student) {
        if (student.AlarmTimer > 0) student.AlarmTimer = 1;
        student.Hesitation = 0;
    });
}

void StudentManagerScript::LowerCorpsePosition() {
    CorpseLocation->SetY(
        Clamp(std::floor(CorpseLocation->Position().y / kStoreyHeight) * kStoreyHeight, 0, kRoofHeight));
}

void StudentManagerScript::RemovePapersFromDesks() {
    ForEachStudent(1, [](StudentScript& student) { HideAll({student.MyPaper}); });
}

void StudentManagerScript::ChangeOccultLeader() {
    if (Students[kOccultLeaderID]) Students[kOccultLeaderID]->AttachRiggedAccessory();
}

void StudentManagerScript::AttackOnTitan() {
    AoT = true;
    ForEachStudent(2, [](StudentScript& student) {
        if (!student.Teacher) student.AttackOnTitan();
    });
}

void StudentManagerScript::Kong() {
    DK = true;
    ForEachStudent(1, [](StudentScript& student) { student.DK = true; });
}

void StudentManagerScript::Spook() {
    Spooky = true;
    ForEachStudent(2, [](StudentScript& student) {
        if (!student.Male) student.Spook();
    });
}

void StudentManagerScript::BadTime() {
    Sans = true;
    ForEachStudent(2, [](StudentScript& student) {
        student.Prompt->HideButton[kPromptA] = false;
        student.BadTime = true;
    });
}

}  // namespace zv
