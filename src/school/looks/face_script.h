#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// Hides the drawn eyes and mouth whenever the body that they lie on is hidden.
class FaceScript : public Behaviour {
public:
    WIRED(Renderer, Body);
    WIRED(Renderer, Features);

    void LateUpdate() override { Features->SetEnabled(Body && Body->IsRunning() && Body->GetMesh()); }
};

}  // namespace zv
