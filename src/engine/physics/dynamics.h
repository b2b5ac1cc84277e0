#pragma once

#include <memory>

#include "engine/physics/fwd.h"

namespace zv {

/// Steps the simulated rigid bodies. Bullet's world holds only them and the solids close to them, so a scene in
/// which nothing is falling pays nothing.
class Dynamics {
public:
    static constexpr int kSubsteps = 4;

    explicit Dynamics(Physics& physics);
    ~Dynamics();

    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(SpringJoint& spring);
    void Remove(SpringJoint& spring);

    void Step(float seconds);
    /// Tells behaviours of the contacts that began in the last step.
    void SendCalls();

private:
    class Simulation;

    Simulation& Started();

    Physics& physics_;
    std::unique_ptr<Simulation> simulation_;
};

}  // namespace zv
