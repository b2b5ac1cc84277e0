#pragma once

#include "engine/scene/behaviour.h"
#include "school/fwd.h"

namespace zv {

// What the broker's plainer services do. Each waits switched off until its service is bought, acts once, and
// switches itself off again.

/// The broker speaks well of her around the school.
class GoodWordScript : public Behaviour {
public:
    static constexpr float kReputation = 10;
    WIRED(ReputationScript, Reputation);

    void Update() override;
};

/// The broker hands over a profile of everyone at school today.
class ProfileLeakScript : public Behaviour {
public:
    WIRED(StudentManagerScript, StudentManager);

    void Update() override;
};

}  // namespace zv
