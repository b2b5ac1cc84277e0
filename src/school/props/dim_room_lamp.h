#pragma once

#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// The lamp of a room in which the clock dims the daylight: it makes up for the loss, and is dark otherwise.
class DimRoomLamp : public Behaviour {
public:
    WIRED(Light, Lamp);

    void LateUpdate() override;
};

}  // namespace zv
