#pragma once

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// Shrinks its node about its origin while the on-screen controls show, so that what it holds stays clear of them.
/// What it holds is `Size` across, or, with `Turning` set, that node's own size as it scales and turns.
class ClearOfTouch : public Behaviour {
public:
    Vec2 Size;
    Ref<Node> Turning;

    void LateUpdate() override;
};

}  // namespace zv
