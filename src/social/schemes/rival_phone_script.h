#pragma once

#include "engine/scene/behaviour.h"

namespace zv {

/// The rival's phone, which lies in the communal locker while she bathes.
class RivalPhoneScript : public Behaviour {
public:
    bool Stolen = false;
    bool SnoopPhotos = false;
};

}  // namespace zv
