#pragma once

#include "engine/physics/fwd.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

/// A room that is off limits while the clock has its zone switched on.
class TrespassScript : public Behaviour {
public:
    WIRED(Collider, Zone);
    Ref<Node> ZelvireObject;
    Ref<ZelvireScript> Zelvire;

    void Step() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    /// How many steps have found the zone on, up to 2. Being inside when it comes on is not entering it.
    int steps_on_ = 0;
};

}  // namespace zv
