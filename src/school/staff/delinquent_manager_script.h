#pragma once

#include "engine/core/diagnostics.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// Brings the delinquents to their spot and takes them away.
class DelinquentManagerScript : public Behaviour {
public:
    void CheckTime() { Pending("DelinquentManagerScript::CheckTime"); }
};

}  // namespace zv
