#pragma once

#include "engine/scene/behaviour.h"
#include "social/fwd.h"

namespace zv {

/// A locker to change clothes at.
class TallLockerScript : public Behaviour {
public:
    Ref<RivalPhoneScript> RivalPhone;
};

}  // namespace zv
