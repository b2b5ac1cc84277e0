#pragma once

#include <list>
#include <vector>

#include "engine/scene/behaviour.h"

namespace zv {

/// By declared order, then by creation.
inline bool RunsBefore(const Component* a, const Component* b) {
    return a->Kind().Order != b->Kind().Order ? a->Kind().Order < b->Kind().Order : a->Serial() < b->Serial();
}

/// Calls a scene's behaviours and systems in the order of a frame.
class Scheduler {
public:
    explicit Scheduler(Scene& scene) : scene_(scene) {}

    /// From the pending starts to the visibility calls.
    void RunFrame();

    /// The behaviour has begun or ceased to run.
    void NoteChange(Behaviour& behaviour);
    /// Takes the behaviours that no longer run out of the lists.
    void DropStopped();

    void StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutines(const Behaviour& owner);

private:
    struct Phase {
        Call Kind;
        std::vector<Behaviour*> Behaviours;
    };
    struct RunningRoutine {
        /// Null once stopped.
        Behaviour* Owner;
        Routine Body;
        int64_t StartFrame;
    };

    void RunStarts();
    void Enlist(Behaviour& behaviour);
    void RunSteps();
    template <void (Behaviour::*Method)()>
    void Run(const Phase& phase);
    void RunRoutines();
    static void Advance(RunningRoutine& routine);

    Scene& scene_;
    Phase steps_{Call::Step, {}};
    Phase updates_{Call::Update, {}};
    Phase late_updates_{Call::LateUpdate, {}};
    std::vector<Behaviour*> joining_;
    std::vector<Behaviour*> starting_;
    bool some_stopped_ = false;
    std::list<RunningRoutine> routines_;
};

}  // namespace zv
