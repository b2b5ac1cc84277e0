#pragma once

#include "engine/scene/fwd.h"

namespace zv {

/// An engine folder's state for one scene, made on first use by Scene::GetSystem. Its constructor takes the scene or
/// nothing. It outlives the scene's components. The stages are listed in the order of a frame.
class System {
public:
    virtual ~System() = default;

    /// The devices have been read, the named buttons not yet: on-screen controls write here.
    virtual void FeedInput() {}
    /// In each step, after the behaviours: movers.
    virtual void Move() {}
    /// In each step, after the movers: physics, trigger and contact calls.
    virtual void Simulate() {}
    /// After updates and routines, before the late updates.
    virtual void Animate() {}
    virtual void UpdateVisibility() {}
    /// After drawing, before destruction.
    virtual void EndFrame() {}
};

}  // namespace zv
