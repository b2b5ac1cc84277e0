// Four witnesses of a murder wrestle her to the ground.

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/mover.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "player/camera/orbit_camera.h"
#include "player/camera/shoulder_camera_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "school/layers.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_day.h"
#include "school/student/student_fate.h"
#include "school/student/student_methods.h"
#include "school/student/student_school.h"
#include "school/student/student_senses.h"
#include "school/student/student_witness.h"
#include "school/time/clock_script.h"

namespace zv {
namespace {

// Also the number of spots and of clips in use, since a witness's place from 1 to 4 picks both.
constexpr int kPinners = 4;
// Values of the manager's `PinPhase`, which CallOff puts back to 0. Each witness has a `PinPhase`
// of its own, which Seize raises.
constexpr int kGatheringCourage = 1;
constexpr int kClosingIn = 2;
constexpr float kPinningSpeed = 5;

/// Whether a witness can no longer help to hold her.
template <class Predicate>
bool Unable(const Ref<StudentScript>& witness, Predicate is_away) {
    return !witness || !Facet<StudentMethods>(witness).Alive() || Facet<StudentFate>(witness).Attacked ||
           is_away(*witness);
}

/// Takes unable witnesses off the list. With `every` false, the entry that moves up into a removed one's place waits
/// for the next frame, so two unable neighbours leave over two frames.
template <class Predicate>
void DropWitnesses(StudentManagerScript& manager, bool every, Predicate is_away) {
    // Witnesses sit at places 1 to `Witnesses`, so the count is also the last index and must fall
    // with each removal. If places 2 and 3 are both unable and `every` is true, removing 2 brings
    // the other into place 2, where it is tested next.
    for (int place = 1; place <= manager.Witnesses;) {
        const Ref<StudentScript> witness = manager.WitnessList[place];
        if (!Unable(witness, is_away)) {
            ++place;
            continue;
        }
        // An empty entry counts as unable too, so there may be no witness to update.
        if (witness) Facet<StudentWitness>(witness).PinDownWitness = false;
        manager.WitnessList.RemoveAt(place);
        --manager.Witnesses;
        if (!every) ++place;
    }
}

template <class Action>
void ForEachPinner(StudentManagerScript& manager, Action action) {
    // Reads the first four places without testing them, so the list must hold at least that many.
    // PinDownCheck does not start with fewer, and UpdateWitnesses calls it off when the count
    // drops below.
    for (int place = 1; place <= kPinners; ++place) action(*manager.WitnessList[place], place);
}

void SendToSpot(StudentScript& witness, int place) {
    Facet<Behaviour>(witness).GetNode().Translate(kUp * 0.1f, Space::World);
    Facet<StudentMethods>(witness).HeadFor(Facet<StudentSchool>(witness).StudentManager->PinDownSpots[place]);
    // Replaces the distance to the old destination. Without this, a witness sent in UpdatePinDown
    // could still show less than 1 there and count as having arrived.
    Facet<StudentDay>(witness).DistanceToDestination = kFarAway;
    Facet<StudentBody>(witness).Pathfinding->Speed = kPinningSpeed;
    Facet<StudentBody>(witness).MyController->SetRadius(0);
    // The flags work together: `PinningDown` keeps UpdateWitnesses from dropping a witness for
    // `Fleeing`, and StopMoving from freezing it. `Safe` keeps UpdateStudents from offering talk
    // again after the prompt is withdrawn below.
    Facet<StudentWitness>(witness).PinningDown = Facet<StudentWitness>(witness).Fleeing =
        Facet<StudentDay>(witness).Safe = true;
    Facet<StudentSenses>(witness).Alarmed = Facet<StudentDay>(witness).Routine = false;
    Facet<StudentSenses>(witness).AlarmTimer = 0;
    Facet<StudentBody>(witness).Prompt->Withdraw();
}

// Runs once, when all four have arrived. It stops the clock, takes control and the orbit camera
// from her and starts the matching clips.
void Seize(StudentManagerScript& manager) {
    ZelvireScript& zelvire = *manager.Zelvire;
    manager.Clock->StopTime = true;
    if (Facet<ZelvireState>(zelvire).Aiming) {
        Facet<ZelvireMethods>(zelvire).StopAiming();
        Facet<Behaviour>(zelvire).SetEnabled(false);
    }
    Facet<ZelvireMethods>(zelvire).EmptyHands();
    PlaySound("pin_down");
    PlaySound("pin_down_cry");
    Facet<ZelvireRig>(zelvire).CharacterAnimation->CrossFade("f02_pinDown_00");
    Facet<ZelvireActions>(zelvire).CanMove = false;
    Facet<ZelvireScreen>(zelvire).ShoulderCamera->LookDown = true;
    Facet<ZelvireScreen>(zelvire).OrbitCamera->SetEnabled(false);
    // Has to come after SendToSpot has marked the four as pinning, so that it freezes the rest of
    // the school and leaves them to the clips set next.
    manager.StopMoving();
    ForEachPinner(manager, [](StudentScript& witness, int place) {
        Facet<Behaviour>(witness).GetNode().SetLayerOfTree(kProtagonistLayer);
        Facet<StudentBody>(witness).CharacterAnimation->CrossFade(
            Facet<StudentMethods>(witness).ClipFor(fmt::format("pinDown_0{}", place)));
        // Once the first witness's phase is no longer 0, UpdatePinDown stops checking arrivals and
        // waits for the clip to end, so she is seized only once.
        ++Facet<StudentWitness>(witness).PinPhase;
    });
}

void HoldDown(StudentManagerScript& manager) {
    Facet<ZelvireRig>(manager.Zelvire).CharacterAnimation->CrossFade("f02_pinDownLoop_00");
    ForEachPinner(manager, [](StudentScript& witness, int place) {
        Facet<StudentBody>(witness).CharacterAnimation->CrossFade(
            Facet<StudentMethods>(witness).ClipFor(fmt::format("pinDownLoop_0{}", place)));
    });
    // From here UpdateWitnesses can no longer call it off. The witnesses keep their own
    // `PinningDown`.
    manager.PinningDown = false;
}

/// With too few left to hold her, she is free again and the others go back to their own reactions.
void CallOff(StudentManagerScript& manager) {
    manager.PinningDown = false;
    manager.PinPhase = 0;
    manager.PinTimer = 0;
    ZelvireScript& zelvire = *manager.Zelvire;
    // Control goes back to her only if she is still in the panic clip that UpdatePinDown started
    // and has not been noticed; otherwise `CanMove` is left as it is.
    if (Facet<ZelvireRig>(zelvire).CharacterAnimation->IsPlaying("f02_pinDownPanic_00") &&
        !Facet<ZelvireState>(zelvire).Noticed)
        Facet<ZelvireActions>(zelvire).CanMove = true;
    manager.ForEachStudent(1, [](StudentScript& student) {
        // The exchange clears the flag and tells whether it was set, so only those who were sent
        // lose `Fleeing`. Students fleeing for reasons of their own go on doing so.
        if (std::exchange(Facet<StudentWitness>(student).PinningDown, false))
            Facet<StudentWitness>(student).Fleeing = false;
    });
}

}  // namespace

void StudentManagerScript::AddWitness(StudentScript& witness) {
    WitnessList.Add(witness);
    ++Witnesses;
}

// Starts the pin-down once four able witnesses are listed. The list is cleared fully and counted
// again first, since the earlier count may include some who have fled or died. It only sets the
// state; UpdatePinDown does the moving.
void StudentManagerScript::PinDownCheck() {
    if (PinningDown || Witnesses < kPinners) return;
    DropWitnesses(*this, true, [](const StudentScript& witness) { return Facet<StudentWitness>(witness).Fleeing; });
    if (Witnesses < kPinners) return;
    PinningDown = true;
    PinPhase = kGatheringCourage;
}

void StudentManagerScript::UpdateWitnesses() {
    DropWitnesses(*this, false, [](const StudentScript& witness) {
        // Pinning witnesses have `Fleeing` set by SendToSpot, so that flag alone does not mean
        // they have left.
        return Facet<StudentWitness>(witness).Fleeing && !Facet<StudentWitness>(witness).PinningDown;
    });
    if (PinningDown && Witnesses < kPinners) CallOff(*this);
}

// Takes the pin-down from its pause, through the approach, to the seizing and the hold. It needs a
// filled first place, because the first witness's phase and clip stand for those of all four.
void StudentManagerScript::UpdatePinDown() {
    // Clearing `CanMove` makes this block run once. If she is attacking when it starts, the panic
    // waits until she is done.
    if (!Facet<ZelvireActions>(Zelvire).Attacking && Facet<ZelvireActions>(Zelvire).CanMove) {
        Facet<ZelvireRig>(Zelvire).CharacterAnimation->CrossFade("f02_pinDownPanic_00");
        Facet<ZelvireMethods>(Zelvire).EmptyHands();
        Facet<ZelvireActions>(Zelvire).CanMove = false;
    }

    StudentScript& first = *WitnessList[1];
    if (PinPhase == kGatheringCourage) {
        // The timer is the last test, so it is not consulted while she attacks or struggles, and
        // the witnesses hold back until then.
        if (Facet<ZelvireActions>(Zelvire).Attacking || Facet<ZelvireActions>(Zelvire).Struggling ||
            !TimerPassed(PinTimer, 1))
            return;
        ForEachPinner(*this, SendToSpot);
        PinPhase = kClosingIn;
    } else if (Facet<StudentWitness>(first).PinPhase == 0) {
        bool all_there = true;
        ForEachPinner(*this, [&](StudentScript& witness, int place) {
            // One who has moved up the list in place of another has yet to be sent.
            if (Facet<StudentDay>(witness).CurrentDestination != PinDownSpots[place]) SendToSpot(witness, place);
            all_there = all_there && Facet<StudentDay>(witness).DistanceToDestination < 1;
        });
        if (all_there) Seize(*this);
    } else if (Facet<StudentBody>(first).CharacterAnimation->Finished(
                   Facet<StudentMethods>(first).ClipFor("pinDown_01"))) {
        HoldDown(*this);
    }
}

}  // namespace zv
