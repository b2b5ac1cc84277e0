#pragma once

#include "engine/render/render_system.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace zv {

/// A component that is in its scene's `RenderSystem::All<Self>()` while it is active and enabled.
template <class Self>
class Listed : public Component {
protected:
    void OnEnable() override { GetScene().template GetSystem<RenderSystem>().Enlist(static_cast<Self&>(*this)); }
    void OnDisable() override { GetScene().template GetSystem<RenderSystem>().Delist(static_cast<Self&>(*this)); }
};

}  // namespace zv
