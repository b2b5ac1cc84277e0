// Four witnesses of a murder wrestle her to the ground.

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/mover.h"
#include "engine/physics/character_controller.h"
#include "engine/scripting.h"
#include "player/camera/orbit_camera.h"
#include "player/camera/shoulder_camera_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_script.h"
#include "school/layers.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_script.h"
#include "school/time/clock_script.h"

namespace zv {
namespace {

constexpr int kPinners = 4;
constexpr int kGatheringCourage = 1;
constexpr int kClosingIn = 2;
constexpr float kPinningSpeed = 5;

template <class Predicate>
void DropWitnesses(StudentManagerScript& manager, Predicate is_away) {
    for (int place = manager.Witnesses; place >= 1; --place) {
        const Ref<StudentScript> witness = manager.WitnessList[place];
        if (witness && witness->Alive() && !witness->Attacked && !is_away(*witness)) continue;
        if (witness) witness->PinDownWitness = false;
        manager.WitnessList.RemoveAt(place);
        --manager.Witnesses;
    }
}

template <class Action>
void ForEachPinner(StudentManagerScript& manager, Action action) {
    for (int place = 1; place <= kPinners; ++place) action(*manager.WitnessList[place], place);
}

void SendToSpot(StudentScript& witness, int place) {
    witness.GetNode().Translate(kUp * 0.1f, Space::World);
    witness.HeadFor(witness.StudentManager->PinDownSpots[place]);
    witness.DistanceToDestination = kFarAway;
    witness.Pathfinding->Speed = kPinningSpeed;
    witness.MyController->SetRadius(0);
    witness.PinningDown = witness.Fleeing = witness.Safe = true;
    witness.Alarmed = witness.Routine = false;
    witness.AlarmTimer = 0;
    witness.Prompt->Withdraw();
}

void Seize(StudentManagerScript& manager) {
    ZelvireScript& zelvire = *manager.Zelvire;
    manager.Clock->StopTime = true;
    if (zelvire.Aiming) {
        zelvire.StopAiming();
        zelvire.SetEnabled(false);
    }
    zelvire.EmptyHands();
    PlaySound("pin_down");
    PlaySound("pin_down_cry");
    zelvire.CharacterAnimation->CrossFade("f02_pinDown_00");
    zelvire.CanMove = false;
    zelvire.ShoulderCamera->LookDown = true;
    zelvire.OrbitCamera->SetEnabled(false);
    manager.StopMoving();
    ForEachPinner(manager, [](StudentScript& witness, int place) {
        witness.GetNode().SetLayerOfTree(kProtagonistLayer);
        witness.CharacterAnimation->CrossFade(witness.ClipFor(fmt::format("pinDown_0{}", place)));
        ++witness.PinPhase;
    });
}

void HoldDown(StudentManagerScript& manager) {
    manager.Zelvire->CharacterAnimation->CrossFade("f02_pinDownLoop_00");
    ForEachPinner(manager, [](StudentScript& witness, int place) {
        witness.CharacterAnimation->CrossFade(witness.ClipFor(fmt::format("pinDownLoop_0{}", place)));
    });
    manager.PinningDown = false;
}

/// With too few left to hold her, she is free again and the others go back to their own reactions.
void CallOff(StudentManagerScript& manager) {
    manager.PinningDown = false;
    manager.PinPhase = 0;
    manager.PinTimer = 0;
    ZelvireScript& zelvire = *manager.Zelvire;
    if (zelvire.CharacterAnimation->IsPlaying("f02_pinDownPanic_00") && !zelvire.Noticed) zelvire.CanMove = true;
    manager.ForEachStudent(1, [](StudentScript& student) {
        if (std::exchange(student.PinningDown, false)) student.Fleeing = false;
    });
}

}  // namespace

void StudentManagerScript::AddWitness(StudentScript& witness) {
    WitnessList.Add(witness);
    ++Witnesses;
}

void StudentManagerScript::PinDownCheck() {
    if (PinningDown || Witnesses < kPinners) return;
    DropWitnesses(*this, [](const StudentScript& witness) { return witness.Fleeing; });
    if (Witnesses < kPinners) return;
    PinningDown = true;
    PinPhase = kGatheringCourage;
}

void StudentManagerScript::UpdateWitnesses() {
    DropWitnesses(*this, [](const StudentScript& witness) { return witness.Fleeing && !witness.PinningDown; });
    if (PinningDown && Witnesses < kPinners) CallOff(*this);
}

void StudentManagerScript::UpdatePinDown() {
    if (!Zelvire->Attacking && Zelvire->CanMove) {
        Zelvire->CharacterAnimation->CrossFade("f02_pinDownPanic_00");
        Zelvire->EmptyHands();
        Zelvire->CanMove = false;
    }

    StudentScript& first = *WitnessList[1];
    if (PinPhase == kGatheringCourage) {
        if (Zelvire->Attacking || Zelvire->Struggling || !TimerPassed(PinTimer, 1)) return;
        ForEachPinner(*this, SendToSpot);
        PinPhase = kClosingIn;
    } else if (first.PinPhase == 0) {
        bool all_there = true;
        ForEachPinner(*this, [&](StudentScript& witness, int place) {
            // One who has moved up the list in place of another has yet to be sent.
            if (witness.CurrentDestination != PinDownSpots[place]) SendToSpot(witness, place);
            all_there = all_there && witness.DistanceToDestination < 1;
        });
        if (all_there) Seize(*this);
    } else if (first.CharacterAnimation->Finished(first.ClipFor("pinDown_01"))) {
        HoldDown(*this);
    }
}

}  // namespace zv
