#pragma once

#include "engine/scene/behaviour.h"

namespace zv {

/// Carries a thrown power along its own forward until it is spent.
class FlightScript : public Behaviour {
public:
    /// Metres a second.
    float Speed = 10;
    float Lifetime = 3;

    void Update() override;
};

}  // namespace zv
