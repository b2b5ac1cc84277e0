#include "player/powers/flight_script.h"

#include "engine/physics/rigidbody.h"
#include "engine/scripting.h"

namespace zv {

void FlightScript::Update() {
    // A body of its own is pushed, so that it meets what it hits; anything else is carried.
    if (const Ref<Rigidbody> body = GetNode().Get<Rigidbody>()) {
        body->SetVelocity(GetNode().Forward() * Speed);
    } else {
        GetNode().Translate(kForward * (Speed * Time::Delta()));
    }
    if (!Approach(Lifetime, 0)) return;
    GetNode().Destroy();
}

}  // namespace zv
