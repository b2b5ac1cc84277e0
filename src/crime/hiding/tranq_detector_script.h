#pragma once

#include "engine/core/diagnostics.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// Knows whether all is ready for a kidnapping.
class TranqDetectorScript : public Behaviour {
public:
    void TranqCheck() { Pending("TranqDetectorScript::TranqCheck"); }
};

}  // namespace zv
