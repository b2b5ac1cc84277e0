#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace zv {

class Collider;
struct Contact;

/// A component with game logic. Overrides must be public, so that the engine can see which ones a class has.
class Behaviour : public Component {
public:
    /// Before the first step or update. Others may call it too, which does not stand in for the engine's call.
    virtual void Start() {}
    /// Every 0.02 s of game time.
    virtual void Step() {}
    virtual void Update() {}
    /// After all updates and the animation.
    virtual void LateUpdate() {}

    // These reach a disabled behaviour too.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Contact& /*contact*/) {}
    virtual void OnControllerHit(const Contact& /*contact*/) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    bool HasStarted() const { return started_; }

    /// Runs the routine up to its first wait. It goes on while the behaviour is disabled, and ends when the node is
    /// deactivated.
    void StartRoutine(Routine routine);
    void StopRoutines();

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& original) : Component(original) {}

private:
    friend class Scheduler;

    bool started_ = false;
    bool listed_ = false;
    bool has_routines_ = false;
};

}  // namespace zv
