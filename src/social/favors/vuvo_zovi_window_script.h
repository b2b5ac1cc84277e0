#pragma once

#include "engine/scene/behaviour.h"

namespace zv {

/// The window from which the information broker drops what was ordered.
class VuvoZoviWindowScript : public Behaviour {
public:
    /// A delivery is running.
    bool Drop = false;
};

}  // namespace zv
