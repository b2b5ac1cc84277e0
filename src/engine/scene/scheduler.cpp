/*
 * Drives one frame of a scene: pending starts first, then the steps, the updates, the routines and
 * the late updates, with the scene's systems called in between. NoteChange puts a behaviour that
 * has begun to run into a joining list, and RunStarts moves it from there into sorted lists, one
 * per phase, which Run walks. A behaviour that stops stays listed for a while: Run skips it, and
 * DropStopped takes it out later. Routines work alike, with a null owner as the mark of one that
 * has ended.
 */
#include "engine/scene/scheduler.h"

#include "engine/input/input_state.h"
#include "engine/scene/interpolation.h"
#include "engine/scene/scene.h"

namespace zv {

void Scheduler::RunFrame() {
    scene_.Awaken();
    RunStarts();
    RunSteps();
    Run<&Behaviour::Update>(updates_);
    RunRoutines();
    scene_.RunSystems(&System::Animate);
    Run<&Behaviour::LateUpdate>(late_updates_);
    scene_.RunSystems(&System::UpdateVisibility);
}

void Scheduler::NoteChange(Behaviour& behaviour) {
    if (behaviour.IsRunning()) {
        joining_.push_back(&behaviour);
    } else {
        some_stopped_ = true;
    }
}

void Scheduler::DropStopped() {
    if (!std::exchange(some_stopped_, false)) return;
    const auto drop = [](Behaviour* behaviour) {
        // Enlist turns away whatever has listed_ set, so it must be cleared here or the behaviour
        // could never come back.
        if (!behaviour->IsRunning()) behaviour->listed_ = false;
        return !behaviour->IsRunning();
    };
    for (Phase* phase : {&steps_, &updates_, &late_updates_}) std::erase_if(phase->Behaviours, drop);
    std::erase_if(joining_, drop);
}

// A start may spawn or activate more behaviours, which start in the same frame.
void Scheduler::RunStarts() {
    while (!joining_.empty()) {
        starting_.clear();
        // The swap leaves joining_ empty before the first Start, so what a Start adds forms a new
        // batch for the outer loop and doesn't disturb the one being walked.
        starting_.swap(joining_);
        std::ranges::sort(starting_, RunsBefore);
        for (Behaviour* behaviour : starting_) {
            if (!behaviour->IsRunning()) continue;
            Enlist(*behaviour);
            // A behaviour that stopped and runs again is enlisted anew but gets no second Start.
            if (std::exchange(behaviour->started_, true)) continue;
            Guarded(*behaviour, [&] { behaviour->Start(); });
            scene_.Awaken();
        }
    }
    DropStopped();
}

void Scheduler::Enlist(Behaviour& behaviour) {
    if (std::exchange(behaviour.listed_, true)) return;
    for (Phase* phase : {&steps_, &updates_, &late_updates_}) {
        if (!behaviour.Kind().Takes(phase->Kind)) continue;
        std::vector<Behaviour*>& list = phase->Behaviours;
        // Keeps the list sorted without a full sort: among (order, serial) pairs (0, 7) and (10,
        // 3), a new (10, 2) lands between them.
        list.insert(std::upper_bound(list.begin(), list.end(), &behaviour, RunsBefore), &behaviour);
    }
}

void Scheduler::RunSteps() {
    Interpolation& interpolation = scene_.GetSystem<Interpolation>();
    while (Time::NextStep()) {
        interpolation.BeginStep();
        Run<&Behaviour::Step>(steps_);
        scene_.RunSystems(&System::Move);
        scene_.RunSystems(&System::Simulate);
        interpolation.EndStep();
        InputState::Current().EndStep();
    }
}

// In a drawn frame the picture has pushed nearly every behaviour out of the caches, so the loop asks for the ones a few
// calls ahead, and for their nodes, while the current one runs; otherwise each call begins by waiting on memory.
template <void (Behaviour::*Method)()>
void Scheduler::Run(const Phase& phase) {
    constexpr size_t kObjectsAhead = 8;
    constexpr size_t kNodesAhead = 4;
    const std::vector<Behaviour*>& list = phase.Behaviours;
    // The list can't grow during the walk: a behaviour that begins to run now waits in joining_
    // until RunStarts in the next frame.
    for (size_t i = 0; i < list.size(); ++i) {
        if (i + kObjectsAhead < list.size()) {
            const Behaviour* ahead = list[i + kObjectsAhead];
            __builtin_prefetch(ahead);
            __builtin_prefetch(&ahead->running_);
        }
        // Finding the node means reading the behaviour itself, hence the shorter distance: entry
        // 12 is asked for at i = 4 and its node at i = 8.
        if (i + kNodesAhead < list.size()) __builtin_prefetch(list[i + kNodesAhead]->node_);
        Behaviour* behaviour = list[i];
        if (!behaviour->IsRunning()) continue;
        Guarded(*behaviour, [&] { (behaviour->*Method)(); });
        scene_.Awaken();
    }
}

void Scheduler::StartRoutine(Behaviour& owner, Routine routine) {
    if (!owner.GetNode().IsActive()) return;
    // The first stretch runs at once, and the frame number keeps RunRoutines from advancing it
    // again in this frame. The routine may start others meanwhile; a std::list keeps this
    // reference valid when they are added.
    Advance(routines_.emplace_back(RunningRoutine{&owner, std::move(routine), Time::Frame()}));
}

// Only marks them: a routine may be stopping itself.
void Scheduler::StopRoutines(const Behaviour& owner) {
    for (RunningRoutine& routine : routines_) {
        if (routine.Owner == &owner) routine.Owner = nullptr;
    }
}

void Scheduler::Advance(RunningRoutine& routine) {
    bool goes_on = false;
    Guarded(*routine.Owner, [&] {
        routine.Body.Advance();
        goes_on = !routine.Body.IsDone();
    });
    // A routine that stopped itself has a null owner already, and nothing here brings it back.
    if (!goes_on) routine.Owner = nullptr;
}

void Scheduler::RunRoutines() {
    for (RunningRoutine& routine : routines_) {
        if (routine.Owner && routine.StartFrame != Time::Frame()) Advance(routine);
        scene_.Awaken();
    }
    // Entries are freed after the walk, so no routine is destroyed while its own body runs.
    routines_.remove_if([](const RunningRoutine& routine) { return !routine.Owner; });
}

}  // namespace zv
