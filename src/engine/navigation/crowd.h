#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/navigation/fwd.h"
#include "engine/physics/fwd.h"

namespace zv {

class NavMesh;
class Node;
class Walker;

/// Steps all the movers, and has them give way to each other. Giving way only ever bends or slows a walk and never
/// stops it, which is why no doorway can jam.
class Crowd {
public:
    Crowd(NavMesh& mesh, Physics& physics);
    ~Crowd();

    void Add(Mover& mover);
    void Remove(const Mover& mover);
    void Add(const NavObstacle& obstacle);
    void Remove(const NavObstacle& obstacle);

    void Step(float seconds);

private:
    /// Someone or something that takes up room.
    struct Presence {
        Vec3 Position;
        float Radius;
        Vec3 Velocity;
        const Node* Owner;
        uint32_t Serial;
    };

    void Survey();
    void GiveWay(Walker& walker) const;

    NavMesh& mesh_;
    Physics& physics_;
    std::vector<std::unique_ptr<Walker>> walkers_;
    std::vector<const NavObstacle*> obstacles_;
    std::vector<Presence> present_;
    size_t steps_ = 0;
    /// Who may search first in the next step.
    size_t first_in_line_ = 0;
};

}  // namespace zv
